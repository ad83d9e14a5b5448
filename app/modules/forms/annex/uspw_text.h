#pragma once
// How a payment order shows its positions the way the printed transfer form
// has them: the office's and the payer's names over two lines of 54
// characters, the account in the groups of a bank account number, the
// amount padded with asterisks, the tax identifier without dashes.
#include <QString>

namespace app::uspw {

// The width of one name line of the printed order.
inline constexpr int kSzerokoscLinii = 54;

// Removes leading and trailing blanks (U+0020 only).
QString UsunSpacje(const QString& Text);
// True when every character is a digit "0" to "9" (also for an empty text).
bool TylkoCyfry(const QString& Text);
// A valid NIP: ten digits, written plain or in either dashed layout
// (3-3-2-2 or 3-2-2-3), whose tenth digit is the weighted check digit.
bool SprawdzNIP(const QString& Text);
// Each run of CR and LF characters becomes one blank.
QString ZamienKonceLinii(const QString& Text);
// The digits of the text in the groups of a 26-digit account number
// (2 4 4 4 4 4 4); the text as typed when that comes out at most 10
// characters long.
QString GrupyRachunku(const QString& Text);
// One of the two lines a name too long for one line is split into (Part 1
// or 2). A split before the street abbreviation keeps the street whole on
// the second line.
QString PodzielLinie(const QString& Text, int Part, int Width = kSzerokoscLinii, int LookBack = 10);
// The amount as the printed order shows it: its text without blanks padded
// with asterisks to 12 characters from 10 up, "duża kwota!" when longer
// than 12; empty (the default display) for an amount not above 0.
QString KwotaZGwiazdkami(const QString& AmountText, bool AboveZero);

}  // namespace app::uspw
