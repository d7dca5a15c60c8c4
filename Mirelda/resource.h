// Resource identifiers of Mirelda, shared by its code and Mirelda.rc.
// Plain numeric defines only, so that windres reads it as well as C++.
#ifndef MIRELDA_RESOURCE_H
#define MIRELDA_RESOURCE_H

// The form's template id, passed to CDialog by CMireldaDlg's constructor and exposed as its IDD.
#define IDD_MIRELDA_DIALOG      102
#define IDR_MAINFRAME           128

// Read as a signed integer by Search and mapped to a record by ContactRecordFor.
#define IDC_CONTRACT_ID         1000
#define IDC_SEARCH              1001
// Receives the record's surname, while IDC_NAME receives its first name (see OnBnClickedSearch).
#define IDC_FIRSTNAME           1002
#define IDC_NAME                1003
#define IDC_ADDRESS             1004
#define IDC_ZIPCODE             1005
#define IDC_CITY                1006
#define IDC_FIELD1              1007
#define IDC_AGE_18_24           1008
#define IDC_AGE_25_34           1009
#define IDC_AGE_35_50           1010
#define IDC_AGE_OVER_50         1011
#define IDC_FLAT_SCREEN         1012
#define IDC_GAME_CONSOLE        1013
#define IDC_NAS                 1014
#define IDC_INTERNET_BOX        1015
#define IDC_SOUND_BAR           1016
#define IDC_HOME_THEATER        1017
#define IDC_FIELD2              1018
#define IDC_FIELD3              1019
// Read as a signed integer by Fill and sent as the progress bar's position. OnInitDialog sets the
// bar's range to 1 to 100.
#define IDC_FILL_VALUE          1020
#define IDC_FILL                1021
#define IDC_PROGRESS            1022
#define IDC_INDUSTRY_TREE       1023
#define IDC_BUTTON_1            1024
#define IDC_BUTTON_2            1025
#define IDC_BUTTON_3            1026
#define IDC_COUNTRY             1027
// Every id here must stay distinct from the others and match its control in Mirelda.rc.
#define IDC_BIRTH_DATE          1030

#endif // MIRELDA_RESOURCE_H
