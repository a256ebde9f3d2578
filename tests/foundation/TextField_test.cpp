// Text edits within limits: typed and pasted text pass one check, and a longer
// text the printer gave stays whole.
#include "TextField.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Character test handed to SetTextField: true lets the character in, and only the comma is
// refused.
bool NoComma(QChar ch) {
    return ch != u',';
}

TEST(TextField, TypedAndPastedTextPassTheSameCheck) {
    QLineEdit edit;
    SetTextField(&edit, 5, NoComma);
    edit.show();
    // Keys are judged one at a time: both commas drop out, "abcde" fills the five places, and "f"
    // and "g" no longer fit.
    QTest::keyClicks(&edit, ",ab,cdefg");
    EXPECT_EQ(edit.text(), "abcde") << "the first key of a new edit is tested too";

    struct Case {
        const char* pasted;
        const char* after;
    };
    // Pasted text is taken whole or not at all: six characters are not cut to five, and "x,y" does
    // not lose just its comma.
    for (const Case c : {Case{"x,y", ""}, Case{"123456", ""}, Case{"12345", "12345"}}) {
        edit.clear();
        QApplication::clipboard()->setText(c.pasted);
        edit.paste();
        EXPECT_EQ(edit.text(), c.after) << c.pasted;
    }
}

// The sets nest: digits are also hex, and hex characters are also name characters. The rows sit on
// the edges: "g" follows the last hex letter, "!" and "~" end the name range, and the blank, 0x1F,
// 0x7F and characters beyond ASCII fall outside.
TEST(TextField, CharacterTestsTakeTheirOwnCodesOnly) {
    const struct {
        char16_t ch;
        bool digit, hex, name;
    } cases[] = {
        {u'0', true, true, true},         {u'9', true, true, true},    {u'a', false, true, true},
        {u'F', false, true, true},        {u'g', false, false, true},  {u'G', false, false, true},
        {u'!', false, false, true},       {u'~', false, false, true},  {u' ', false, false, false},
        {0x7F, false, false, false},      {0x1F, false, false, false}, {u'\u00e9', false, false, false},
        {u'\u4e2d', false, false, false},
    };
    for (const auto& c : cases) {
        const QChar ch(c.ch);
        EXPECT_EQ(IsDigitChar(ch), c.digit) << int(c.ch);
        EXPECT_EQ(IsHexChar(ch), c.hex) << int(c.ch);
        EXPECT_EQ(IsNameChar(ch), c.name) << int(c.ch);
    }
}

TEST(TextField, ALongerTextGivenByCodeIsKeptAndMayBeShortened) {
    QLineEdit edit;
    // A null test lets any character in, so only the limit of 3 is at work here.
    SetTextField(&edit, 3, nullptr);
    edit.show();
    edit.setText("read back");
    EXPECT_EQ(edit.text(), "read back");
    // Eight characters are still over the limit, but the edit got shorter and is accepted; the "k"
    // typed next would lengthen it again and is refused.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "read bac");
    QTest::keyClicks(&edit, "k");
    EXPECT_EQ(edit.text(), "read bac");
}

TEST(TextField, ATextGivenByCodeKeepsCharactersTheTestRefusesAndNewOnesAreTested) {
    QLineEdit edit;
    SetTextField(&edit, 8, NoComma);
    edit.show();
    edit.setText("a,b");
    EXPECT_EQ(edit.text(), "a,b");
    QTest::keyClicks(&edit, "c,d");
    EXPECT_EQ(edit.text(), "a,bcd") << "typed characters are tested, the ones read back stay";
    EXPECT_FALSE(edit.hasAcceptableInput()) << "the text still holds a refused character";
    QApplication::clipboard()->setText("x,y");
    // The paste would bring five characters to exactly the limit of eight, so only its comma can
    // be the reason for refusal.
    edit.paste();
    EXPECT_EQ(edit.text(), "a,bcd") << "pasted text is tested alike";
    // Moves the cursor without selecting. Deleting "a" then shifts the old comma to the front,
    // where it must still count as text that was already there.
    edit.home(false);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), ",bcd");
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "bcd");
    EXPECT_TRUE(edit.hasAcceptableInput());
}

TEST(TextField, TheFirstChangeAfterATextGivenByCodeIsTestedToo) {
    QLineEdit edit;
    SetTextField(&edit, 3, NoComma);
    edit.show();
    edit.setText("read back");
    QTest::keyClicks(&edit, "k");
    EXPECT_EQ(edit.text(), "read back") << "no longer than it was";

    // A text put in with the edit's signals blocked counts alike.
    {
        // With signals blocked textChanged is not sent, so the limit cannot depend on that signal
        // to learn of the new text. The blocker ends with this block, before the next key.
        const QSignalBlocker quiet(&edit);
        edit.setText("a,bcd");
    }
    // Five characters are already over the limit of 3, so a sixth is refused.
    QTest::keyClicks(&edit, "e");
    EXPECT_EQ(edit.text(), "a,bcd");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "a,bc") << "it may be shortened";
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, ",");
    EXPECT_EQ(edit.text(), "a,b") << "a typed character is tested";
}

} // namespace
