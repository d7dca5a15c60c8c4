// "Search": the contract id picks one of the nine built-in records.
#include "ContactRecords.h"
#include "form_fixture.h"

namespace {

// The program's own records: contracts 1 to 8 have theirs, any other the default.
const ContactRecord& Record(int contract) { return ContactRecordFor(contract); }
// Contract 0 falls outside 1 to 8, so its record is the default that every unmatched text must
// show.
const ContactRecord& kDefault = ContactRecordFor(0);

class Search : public MireldaForm {
 protected:
  // Writes the contract text and then clicks Search, 1001, as a user would; Click pumps messages,
  // so the fields are filled before it returns.
  void Run(const char16_t* contract) {
    SetText(1000, contract);
    Click(1001);
  }
  // Compares the five record fields, 1002 to 1006, with one record and tags any failure with
  // `why`.
  void ExpectShown(const ContactRecord& r, const std::string& why) {
    SCOPED_TRACE(why);
    EXPECT_EQ(Text(1002), r.surname);  // beside "Firstname"
    EXPECT_EQ(Text(1003), r.firstName);  // beside "Name :"
    EXPECT_EQ(Text(1004), r.address);
    EXPECT_EQ(Text(1005), r.zipCode);
    EXPECT_EQ(Text(1006), r.city);
  }
};

TEST_F(Search, EachContractShowsItsRecord) {
  for (int id = 1; id <= 8; ++id) {
    std::u16string t(1, static_cast<char16_t>(u'0' + id));
    Run(t.c_str());
    ExpectShown(Record(id), "contract " + std::to_string(id));
  }
  Run(u"1");
  EXPECT_EQ(Text(1004).size(), 22u);  // the accented letter is one unit
}

// The cases set the rule: leading blanks and tabs are skipped and digits are read up to the first
// other character, and only 1 to 8 pick a record. A plus sign, a minus sign, no digits or a value
// out of range give the default.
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
  // Values beyond 32 bits still give the default even where wrapping would land in range:
  // 4294967297 is 2^32 + 1 and 4294967304 is 2^32 + 8.
  for (const Case& c : cases) {
    Run(u"3");  // something else first, so that every write shows
    Run(c.text);
    std::u16string t(c.text);
    ExpectShown(c.record ? Record(c.record) : kDefault, "contract text \"" + std::string(t.begin(), t.end()) + "\"");
    EXPECT_EQ(Text(1000), c.text);  // the contract field keeps its text exactly
  }
}

TEST_F(Search, ReplacesTypedTextAndTouchesNothingElse) {
  // The record fields get "typed" so the search must replace them; Fill at 50, radio 1009, box
  // 1013 and country index 2, " Spain", must come out unchanged.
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
  ExpectShown(Record(6), "record 6");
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
  // Enter in the contract field runs Search, the form's default button, and the form stays open.
  programs::PressKey(VK_RETURN);
  ExpectShown(Record(2), "Enter");
  EXPECT_EQ(Text(1000), u"2");
  EXPECT_TRUE(IsWindowVisible(dlg->m_hWnd));
}

TEST_F(Search, EnterWhereverTheFocusIsButOnOtherButtons) {
  SetText(1000, u"4");
  SetFocus(Item(1007));
  programs::PressKey(VK_RETURN);
  ExpectShown(Record(4), "Enter in Field 1");
  // "Fill" focused: Enter fills instead.
  SetText(1000, u"7");
  SetText(1020, u"30");
  // With Fill focused, Enter presses Fill instead: the bar moves to 30 and the surname stays
  // record 4's, though the contract now reads 7.
  SetFocus(Item(1021));
  programs::PressKey(VK_RETURN);
  EXPECT_EQ(SendMessageW(Item(1022), PBM_GETPOS, 0, 0), 30);
  EXPECT_EQ(Text(1002), Record(4).surname);
}

TEST_F(Search, AnyTypedTextIsSafe) {
  // A NUL, a lone surrogate, an over-long number, non-ASCII digits, format specifiers and a line
  // break; each must still leave the surname field filled.
  const char16_t* texts[] = {u"\u0000", u"\xd800", u"99999999999999999999999999999999999999", u"-0",
                             u"\u0661\u0662", u"%s%n%x", u"\r\n5"};
  for (const char16_t* t : texts) {
    Run(t);
    EXPECT_FALSE(Text(1002).empty());
  }
  std::u16string huge(100000, u'7');
  // A hundred thousand digits are far beyond any integer and must give the default record.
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
  // A posted mouse click, not SetFocus, puts the focus back, so the change goes through the
  // field's own mouse handling as it would for a user.
  PostMessageW(Item(1000), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));  // back into the contract field
  PostMessageW(Item(1000), WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  programs::Pump();
  ASSERT_EQ(GetFocus(), Item(1000));
  programs::PressKey(VK_RETURN);
  EXPECT_EQ(Text(1002), Record(6).surname);
  // The bar stays at 40 although 1020 now reads 90, which shows Enter ran Search and not Fill.
  EXPECT_EQ(SendMessageW(Item(1022), PBM_GETPOS, 0, 0), 40);
}

}  // namespace
