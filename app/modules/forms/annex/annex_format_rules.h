#pragma once
// Display rules and lists that the modules of the smaller forms share: an
// identifier or tax number shown without its dashes, fields shown blank,
// a percentage completed to two decimals, and the choice lists of tax
// offices and countries. Each acts only on the field being formatted or
// asked about.
#include <QString>
#include <cstdint>
#include <initializer_list>

#include "app/modules/forms/form_module.h"

namespace app {

class TPITFormulCalc;

// Whether NrPola is the position of the path; never for field 0 or a path
// the library does not serve.
bool JestPozycja(std::uint16_t NrPola, const QString& Path);
bool JestPozycjaZ(std::uint16_t NrPola, std::initializer_list<QString> Paths);

// The field's own text shown trimmed and without any "-", whatever its
// shape; an empty text keeps the default display.
void PokazBezKresek(TPITFormulCalc& Calc, std::uint16_t NrPola);
// The same only for a text with the shape of a NIP.
void PokazNIPBezKresek(TPITFormulCalc& Calc, std::uint16_t NrPola);
// The same only on the field's own pass (no changed field, or this one).
// The texts read while formatting are the stored values.
void PokazBezKresekWlasnyPrzebieg(TPITFormulCalc& Calc, std::uint16_t NrPola,
                                  std::uint16_t NrPolaZmienianego);
// A share in per cent shown with two decimals after its comma.
void PokazDwaMiejsca(TPITFormulCalc& Calc, std::uint16_t NrPola, int MaxDlugosc = -1);
// "12,5" -> "12,50", "7" -> "7,00", "" -> ""; a longer fraction stays.
QString DwaMiejscaPoPrzecinku(const QString& Text);

// The choice list of the tax offices of the directory, the countries by
// name (without Poland when asked) and the countries by code; the answer
// of the request.
TInfoAnswer ListaUrzedow(TPITFormulCalc& Calc);
TInfoAnswer ListaPanstw(TPITFormulCalc& Calc, bool BezPolski);
TInfoAnswer ListaKodowPanstw(TPITFormulCalc& Calc, bool BezPolski);
// No list for the field: the context's last list goes.
TInfoAnswer BezListy(TPITFormulCalc& Calc);

// The description of a form: the text up to its first line break, kept by
// the context.
TInfoAnswer Opis(TPITFormulCalc& Calc, const QString& Text);
// The text of the position of a path; empty for a path the library does
// not serve.
QString TekstPozycji(TPITFormulCalc& Calc, const QString& Path);

// The identity of a module in the order the registry asks it.
TFormModuleIdentity Tozsamosc(const char* Symbol, const char* Plik, const char* Rodzina,
                              const char16_t* Krotki, const char16_t* Pelny, const char16_t* Folder,
                              int Aktualnosc, const char16_t* Nazwa);

}  // namespace app
