/*
 * Builds .res images with ResImage and installs each one for a single test through ResourceFile.
 * It then checks finding and reading entries and loading strings by id, including a misaligned
 * header, a cut-short string block and an empty dialog.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"
#include "resimage.h"
#include "winapi_testing.h"

namespace {

using test::ResImage;
using test::StringBlock;

struct ResourceFile {
  // Installs the image for the object's lifetime. The destructor puts the usual resources back, so
  // the next test does not see this image.
  explicit ResourceFile(const ResImage& r) { winapi_testing::UseResourceFile(r.Bytes()); }
  ~ResourceFile() { winapi_testing::RestoreResources(); }
};

HRSRC Find(WORD type, WORD name) { return FindResourceW(nullptr, MAKEINTRESOURCEW(name), MAKEINTRESOURCEW(type)); }

std::u16string Load(UINT id) {
  char16_t buf[64] = u"unchanged";
  int n = LoadStringW(nullptr, id, buf, 64);
  // Only the n characters that LoadStringW reports are kept. A load that gives n 0 therefore
  // yields an empty string, whatever is left in buf.
  return std::u16string(buf, static_cast<size_t>(n));
}

TEST(Resources, EntriesAreFoundWithTheirBytes) {
  ResourceFile f(ResImage().Add(10, 7, {1, 2, 3}).Add(10, 8, {4, 5, 6, 7, 8}));
  HRSRC r = Find(10, 8);
  ASSERT_TRUE(r);
  ASSERT_EQ(SizeofResource(nullptr, r), 5u);
  auto* p = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, r)));
  EXPECT_EQ(std::vector<unsigned char>(p, p + 5), (std::vector<unsigned char>{4, 5, 6, 7, 8}));
  EXPECT_TRUE(Find(10, 7));
  EXPECT_FALSE(Find(10, 9));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
}

TEST(Resources, AHeaderNotOnA32BitBoundaryEndsTheFile) {
  // Everything after such a header would be read out of step.
  ResourceFile f(ResImage().Add(10, 1, {1}).Add(10, 2, {2}, 1033, 2).Add(10, 3, {3}));
  EXPECT_TRUE(Find(10, 1));
  EXPECT_FALSE(Find(10, 2));
  EXPECT_FALSE(Find(10, 3));
}

TEST(Resources, StringIdsAreSixteenBits) {
  ResourceFile f(ResImage().Add(6, 1, StringBlock({u"zero", u"", u"two"})).Add(6, 0x1001, StringBlock({u"far"})));
  EXPECT_EQ(Load(0), u"zero");
  EXPECT_EQ(Load(2), u"two");
  // Only the low 16 bits of an id count. 0x10002 reads id 2 of block 1, and 0xFFFF0000 reads id 0,
  // so "far" in block 0x1001 is never reached.
  EXPECT_EQ(Load(0x10002), u"two");
  EXPECT_EQ(Load(0xFFFF0000u), u"zero");
  EXPECT_EQ(Load(1), u"");   // empty strings are not there
  EXPECT_EQ(Load(40), u"");  // nor blocks that are missing
}

TEST(Resources, StringTableShorterThanItsLengthsGivesNothing) {
  std::vector<unsigned char> block = StringBlock({u"abc", u"defgh"});
  // Keeps the first length word and the 3 characters of "abc", then the second length word and
  // only 2 of its 5 characters.
  block.resize(2 + 6 + 2 + 4);  // the second string is cut short
  ResourceFile f(ResImage().Add(6, 1, block));
  EXPECT_EQ(Load(0), u"abc");
  EXPECT_EQ(Load(1), u"");
  EXPECT_EQ(Load(5), u"");
}

INT_PTR CALLBACK NoProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(Resources, EmptyDialogResourceIsNoTemplate) {
  // Placed last, so that reading it past its (zero) size would leave the file.
  ResourceFile f(ResImage().Add(5, 900, {}));
  ASSERT_TRUE(Find(5, 900));
  // Cleared first, so the error checked below comes from this call.
  SetLastError(0);
  EXPECT_FALSE(CreateDialogParamW(nullptr, MAKEINTRESOURCEW(900), nullptr, NoProc, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DLG_INVALID_TEMPLATE));
  EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(900), nullptr, NoProc, 0), -1);
}

}  // namespace
