// "Search": the contract id picks one of the nine built-in records.
#include "form_fixture.h"

namespace {

struct Record {
  const char16_t* surname;
  const char16_t* firstName;
  const char16_t* address;
  const char16_t* zip;
  const char16_t* city;
};

const Record kRecords[9] = {
    {u"BASTRELLE", u"Olvain", u"12, All\u00e9e des pruniers", u"78100", u"Courbevoie"},
    {u"PERVOCHE", u"Taurin", u"55, Rue des Martyrs", u"92500", u"Chatou"},
    {u"MARZELLE", u"Solvene", u"125, rue des Sorbiers", u"91100", u"Arpajon"},
    {u"VOSTRADE", u"DORMIEL", u"5 rue de la rolette", u"77000", u"MELUN"},
    {u"FENDRACK", u"ALVO", u"7 rue Alieru", u"31000", u"TOULOUSE"},
    {u"TRUMOLD", u"PIRLOU", u"78 rue du Montparnasse", u"75015", u"PARIS"},
    {u"CANDRIVE", u"ZELMINA", u"8 bld orvilan", u"92000", u"NANTERRE"},
    {u"BROVENTA", u"ORVILAN", u"98 Bld Arrito", u"76200", u"CAEN"},
    {u"CARVELOT", u"Lorvan", u"134, rue d'oberkampf", u"75180", u"Paris"},
};
const Record& kDefault = kRecords[8];

class Search : public MireldaForm {
 protected:
  void Run(const char16_t* contract) {
    SetText(1000, contract);
    Click(1001);
  }
  void ExpectShown(const Record& r, const std::string& why) {
    SCOPED_TRACE(why);
    EXPECT_EQ(Text(1002), r.surname);  // beside "Firstname"
    EXPECT_EQ(Text(1003), r.firstName);  // beside "Name :"
    EXPECT_EQ(Text(1004), r.address);
    EXPECT_EQ(Text(1005), r.zip);
    EXPECT_EQ(Text(1006), r.city);
  }
};

TEST_F(Search, EachContractShowsItsRecord) {
  for (int id = 1; id <= 8; ++id) {
    std::u16string t(1, static_cast<char16_t>(u'0' + id));
    Run(t.c_str());
    ExpectShown(kRecords[id - 1], "contract " + std::to_string(id));
  }
  Run(u"1");
  EXPECT_EQ(Text(1004).size(), 22u);  // the accented letter is one unit
}

TEST_F(Search, ContractTextsReadByTheNumberRule) {
  struct Case {
    const char16_t* text;
    int record;  // 0: the default record
  } cases[] = {
      {u"", 0},      {u"0", 0},          {u"-1", 0},         {u"-8", 0},          {u"9", 0},
      {u"abc", 0},   {u"-", 0},          {u"   5", 5},       {u"5abc", 5},        {u"5 7", 5},
      {u"5.9", 5},   {u"05", 5},         {u"0005", 5},       {u"2147483647", 0},  {u"2147483648", 0},
      {u"4294967297", 0}, {u"01", 1},    {u"+3", 0},         {u"--3", 0},         {u"8\u00e9", 8},
      {u"\t2", 2},   {u"4294967304", 0}, {u"-2147483648", 0}, {u"7 ", 7},
  };
  for (const Case& c : cases) {
    Run(u"3");  // something else first, so that every write shows
    Run(c.text);
    std::u16string t(c.text);
    ExpectShown(c.record ? kRecords[c.record - 1] : kDefault, "contract text \"" + std::string(t.begin(), t.end()) + "\"");
    EXPECT_EQ(Text(1000), c.text);  // the contract field keeps its text exactly
  }
}

TEST_F(Search, ReplacesTypedTextAndTouchesNothingElse) {
  for (int id : {1002, 1003, 1004, 1005, 1006}) SetText(id, u"typed");
  SetText(1007, u"one");
  SetText(1018, u"two");
  SetText(1019, u"three");
  SetText(1020, u"50");
  Click(1021);
  Click(1009);
  Click(1013);
  SendMessageW(Item(1027), CB_SETCURSEL, 2, 0);
  Run(u"  6xyz");
  ExpectShown(kRecords[5], "record 6");
  EXPECT_EQ(Text(1000), u"  6xyz");
  EXPECT_EQ(Text(1007), u"one");
  EXPECT_EQ(Text(1018), u"two");
  EXPECT_EQ(Text(1019), u"three");
  EXPECT_EQ(Text(1020), u"50");
  EXPECT_EQ(SendMessageW(Item(1022), PBM_GETPOS, 0, 0), 50);
  EXPECT_EQ(SendMessageW(Item(1009), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(Item(1013), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(Text(1027), u" Spain");
}

TEST_F(Search, EnterInTheContractFieldSearches) {
  SetFocus(Item(1000));
  programs::Type(u"2");
  programs::PressKey(VK_RETURN);
  ExpectShown(kRecords[1], "Enter");
  EXPECT_EQ(Text(1000), u"2");
  EXPECT_TRUE(IsWindowVisible(dlg->m_hWnd));
}

TEST_F(Search, EnterWhereverTheFocusIsButOnOtherButtons) {
  SetText(1000, u"4");
  SetFocus(Item(1007));
  programs::PressKey(VK_RETURN);
  ExpectShown(kRecords[3], "Enter in Field 1");
  // "Fill" focused: Enter fills instead.
  SetText(1000, u"7");
  SetText(1020, u"30");
  SetFocus(Item(1021));
  programs::PressKey(VK_RETURN);
  EXPECT_EQ(SendMessageW(Item(1022), PBM_GETPOS, 0, 0), 30);
  EXPECT_EQ(Text(1002), kRecords[3].surname);
}

TEST_F(Search, AnyTypedTextIsSafe) {
  const char16_t* texts[] = {u"\u0000", u"\xd800", u"99999999999999999999999999999999999999", u"-0",
                             u"\u0661\u0662", u"%s%n%x", u"\r\n5"};
  for (const char16_t* t : texts) {
    Run(t);
    EXPECT_FALSE(Text(1002).empty());
  }
  std::u16string huge(100000, u'7');
  Run(huge.c_str());
  ExpectShown(kDefault, "a hundred thousand digits");
}

}  // namespace

namespace {

TEST_F(Search, EnterSearchesAgainAfterAnotherButtonHadTheFocus) {
  SetText(1000, u"6");
  SetText(1020, u"40");
  SetFocus(Item(1021));
  programs::PressKey(VK_RETURN);  // "Fill" focused: Enter fills
  ASSERT_EQ(SendMessageW(Item(1022), PBM_GETPOS, 0, 0), 40);
  SetText(1020, u"90");
  PostMessageW(Item(1000), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));  // back into the contract field
  PostMessageW(Item(1000), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  programs::Pump();
  ASSERT_EQ(GetFocus(), Item(1000));
  programs::PressKey(VK_RETURN);
  EXPECT_EQ(Text(1002), u"TRUMOLD");
  EXPECT_EQ(SendMessageW(Item(1022), PBM_GETPOS, 0, 0), 40);
}

}  // namespace
