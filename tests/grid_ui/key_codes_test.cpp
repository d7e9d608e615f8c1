/*
 * Checks how Qt key and mouse input is turned into the Windows-style key model: Qt key codes
 * become virtual key numbers, modifier and button flags become a TShiftState and a button index,
 * and a key event is judged on whether it types a character. Each test calls the free functions
 * directly and compares the results, with no widget shown.
 */
#include "grid/ui/key_codes.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

TEST(KeyCodes, QtKeysBecomeWindowsVirtualKeys)
{
    struct Case {
        int qtKey;
        std::uint16_t vk;
    };
    // Return and Enter both give 13, so the mapping need not be one-to-one.
    const Case cases[] = {
        {Qt::Key_Left, 37},     {Qt::Key_Up, 38},     {Qt::Key_Right, 39},   {Qt::Key_Down, 40},
        {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},   {Qt::Key_Home, 36},
        {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46}, {Qt::Key_F1, 112},     {Qt::Key_F5, 116},
        {Qt::Key_F12, 123},     {Qt::Key_A, 65},      {Qt::Key_Z, 90},       {Qt::Key_0, 48},
        {Qt::Key_9, 57},        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},   {Qt::Key_Escape, 27},
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Space, 32},   {Qt::Key_Comma, 188},
    };
    // The Qt key is printed with a failure so that the failing case can be found.
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyOf(c.qtKey), c.vk) << c.qtKey;
    // Polish letters typed with AltGr carry the code of their base letter.
    EXPECT_EQ(VirtualKeyOf(0x1a1, QStringLiteral("ą")), 'A');
    EXPECT_EQ(VirtualKeyOf(0x1b3, QStringLiteral("ł")), 'L');
    EXPECT_EQ(VirtualKeyOf(0x1bf, QStringLiteral("Ż")), 'Z');
    // A key with no mapping gives 0.
    EXPECT_EQ(VirtualKeyOf(Qt::Key_unknown), 0);
}

TEST(KeyCodes, ModifiersAndButtonsBecomeTheShiftState)
{
    const TShiftState s = ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier, Qt::RightButton);
    EXPECT_TRUE(s.Contains(ssShift));
    EXPECT_TRUE(s.Contains(ssCtrl));
    EXPECT_FALSE(s.Contains(ssAlt));
    EXPECT_TRUE(s.Contains(ssRight));
    EXPECT_EQ(MouseButtonOf(Qt::LeftButton), 0);
    EXPECT_EQ(MouseButtonOf(Qt::RightButton), 1);
    EXPECT_EQ(MouseButtonOf(Qt::MiddleButton), 2);
    // Buttons other than left, right and middle give -1.
    EXPECT_EQ(MouseButtonOf(Qt::BackButton), -1);
}

TEST(KeyCodes, OnlyKeysThatTypeRaiseACharacter)
{
    const QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    const QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    const QKeyEvent altLetter(QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    const QKeyEvent altGr(QEvent::KeyPress, 0x1a1, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("ą"));
    const QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    EXPECT_TRUE(TypesCharacters(letter));
    // Delete carries text, yet it types nothing.
    EXPECT_FALSE(TypesCharacters(del));
    EXPECT_FALSE(TypesCharacters(altLetter));
    // Control with Alt and typed text still types, unlike Alt alone above.
    EXPECT_TRUE(TypesCharacters(altGr));
    EXPECT_FALSE(TypesCharacters(arrow));
}
