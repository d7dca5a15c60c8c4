// The contact records built into the program: one for each contract id from
// 1 to 8, and a default record for every other id.
#pragma once

#include <afxwin.h>

struct ContactRecord {
  LPCTSTR surname;
  LPCTSTR firstName;
  LPCTSTR address;
  LPCTSTR zipCode;
  LPCTSTR city;
};

const ContactRecord& ContactRecordFor(int contractId);
