#pragma once
// A small form definition with a header, pages, drawing elements, fields of
// every kind and two check boxes of one box, as the document tests load it.
#include <QString>
#include <QStringList>

namespace app::testing_form {

inline QStringList Lines(const QString& text) { return text.split(u'\n'); }
inline QString U(const char* s) { return QString::fromUtf8(s); }

inline QStringList Definition(const QString& symbol = QStringLiteral("TEST_1")) {
  return Lines(QStringLiteral("[OPIS]\n"
                              "SYMBOL=%1\n"
                              "OPIS=Zeznanie testowe\n"
                              "OPISK=ZT-1\n"
                              "[ZESTAW]\n"
                              "A_ZAL=ZAL_1\n"
                              "opis_ZAL=Załącznik testowy\n"
                              "[HELPINDEX]\n"
                              "NPL=pomoc.chm\n"
                              "25,30_1=kwota\n"
                              "[PARAM]\n"
                              "FORMATDATY=dd-MM-yyyy\n"
                              "[KARTKA]\n"
                              "NRSTR=1\n"
                              "SZER=1900\n"
                              "WYS=2700\n"
                              "[POLE]\n"
                              "NRP=10\n"
                              "NRTX=A.10\n"
                              "TYPPOLA=0\n"
                              "[POLE]\n"
                              "NRP=25\n"
                              "NRTX=-B.25\n"
                              "TYPPOLA=1\n"
                              "DOKL=2\n"
                              "[POLE]\n"
                              "NRP=26\n"
                              "TYPPOLA=2\n"
                              "DOKL=2\n"
                              "[POLE]\n"
                              "NRP=27\n"
                              "TYPPOLA=3\n"
                              "[POLE]\n"
                              "NRP=28\n"
                              "TYPPOLA=4\n"
                              "[POLE]\n"
                              "NRP=29\n"
                              "[NAPIS]\n"
                              "NAPIS=Przychód\n"
                              "POLA=25..26\n"
                              "[PRZELACZNIK]\n"
                              "NRP=30\n"
                              "NRPRZEL=1\n"
                              "TYP=1\n"
                              "SZER=30\n"
                              "[PRZELACZNIK]\n"
                              "NRP=30\n"
                              "NRPRZEL=2\n"
                              "TYP=1\n"
                              "SZER=30\n")
                   .arg(symbol));
}

}  // namespace app::testing_form
