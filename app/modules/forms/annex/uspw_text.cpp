/*
 * Turns stored values into the text of the printed payment order and checks the tax identifier.
 * The functions keep no state and leave their input unchanged, so they can be called in any order;
 * the caller decides which result is shown.
 */
#include "app/modules/forms/annex/uspw_text.h"

namespace app::uspw {

QString UsunSpacje(const QString& Text) {
  qsizetype b = 0, e = Text.size();
  while (b < e && Text[b] == u' ') ++b;
  while (e > b && Text[e - 1] == u' ') --e;
  return Text.mid(b, e - b);
}

bool TylkoCyfry(const QString& Text) {
  for (const QChar c : Text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

namespace {

// The dashed layouts of a NIP: the places of the three dashes.
bool MaMyslnikiNa(const QString& Text, qsizetype a, qsizetype b, qsizetype c) {
  return Text[a] == u'-' && Text[b] == u'-' && Text[c] == u'-';
}

}  // namespace

bool SprawdzNIP(const QString& Text) {
  QString nip = UsunSpacje(Text);
  if (nip.size() == 13 && (MaMyslnikiNa(nip, 3, 7, 10) || MaMyslnikiNa(nip, 3, 6, 9)))
    nip.remove(u'-');
  else if (nip.size() > 10)
    return false;
  if (nip.size() != 10 || !TylkoCyfry(nip)) return false;
  static constexpr int kWagi[9] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
  int suma = 0;
  for (int i = 0; i < 9; ++i) suma += kWagi[i] * nip[i].digitValue();
  // For 1234563218 the weighted sum is 118, and 118 mod 11 gives 8, the last digit. A remainder of
  // 10 matches no digit, so such a number is rejected.
  const int kontrolna = suma % 11;
  return kontrolna != 10 && kontrolna == nip[9].digitValue();
}

QString ZamienKonceLinii(const QString& Text) {
  QString r;
  r.reserve(Text.size());
  bool wKoncu = false;
  for (const QChar c : Text) {
    if (c == u'\r' || c == u'\n') {
      if (!wKoncu) r += u' ';
      wKoncu = true;
    } else {
      r += c;
      wKoncu = false;
    }
  }
  return r;
}

QString GrupyRachunku(const QString& Text) {
  QString cyfry;
  for (const QChar c : Text)
    if (c >= u'0' && c <= u'9') cyfry += c;
  static constexpr int kGrupy[7] = {2, 4, 4, 4, 4, 4, 4};
  QString r;
  qsizetype at = 0;
  for (int g = 0; g < 7; ++g) {
    if (g > 0) r += u' ';
    r += cyfry.mid(at, kGrupy[g]);
    at += kGrupy[g];
  }
  // Six blanks go in whatever the number of digits, so up to four digits give at most 10
  // characters and the typed text returns; digits past the 26th are dropped.
  return r.size() <= 10 ? Text : r;
}

QString PodzielLinie(const QString& Text, int Part, int Width, int LookBack) {
  if (Text.size() <= Width) return Part == 1 ? Text : QString();
  // Positions below are counted from 1, as the printed form counts them.
  qsizetype koniec1 = Width;        // the last character of line 1
  qsizetype poczatek2 = Width + 1;  // the first character of line 2
  if (const qsizetype ul = Text.toUpper().indexOf(QStringLiteral("UL.")); ul >= 0) {
    koniec1 = ul;
    poczatek2 = ul + 1;
  } else {
    for (qsizetype j = Width; j >= Width - LookBack && j >= 1; --j) {
      if (Text[j - 1] != u' ') continue;
      if (j >= 4 && Text.mid(j - 4, 3).toUpper() == QStringLiteral("UL.")) {
        koniec1 = j - 4;
        poczatek2 = j - 3;
      } else {
        koniec1 = j;
        poczatek2 = j + 1;
      }
      break;
    }
  }
  return Part == 1 ? Text.left(koniec1) : Text.mid(poczatek2 - 1);
}

QString KwotaZGwiazdkami(const QString& AmountText, bool AboveZero) {
  if (!AboveZero) return QString();
  QString v = AmountText;
  v.remove(u' ');
  // At most two asterisks are added: "1 234,56" becomes "**1234,56", still shorter than 12
  // characters.
  if (v.size() <= 10) return QStringLiteral("**") + v;
  if (v.size() == 11) return u'*' + v;
  if (v.size() == 12) return v;
  return QStringLiteral(u"duża kwota!");
}

}  // namespace app::uspw
