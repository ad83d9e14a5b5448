#pragma once
// The program-wide settings of a default public-benefit organisation (OPP)
// and the field routines the program offers the form modules for the OPP
// positions ("PytanieOPP", "InfoCelSzczegolowyProc"). The main window fills
// the settings at start; everything here runs on the main thread.
#include <QString>
#include <QStringList>
#include <functional>

namespace app {

// The default OPP's KRS number; empty until set or drawn.
extern QString OPPKRSDomyslny;
// The program is the edition of one organisation, whose KRS is the default.
extern bool OPPNaWylacznosc;
// No organisation is drawn at random.
extern bool OPPBezLosowania;
// The information on the specific purpose shown by InfoCelSzczegolowyProc.
extern QString OPPCelSzczegolowyInfo;

// The address "PytanieOPP" opens on the public-benefit organisations.
inline constexpr const char* kOPPInfoUrl = "https://pozytek.gov.pl/";

// The program's OPP list: name by KRS (empty when not listed), and a KRS
// drawn at random, weighted by shares (empty without a list). Until the
// list is installed both answer empty.
struct TOPPListSource {
  std::function<QString(const QString& KRS)> NameByKRS;
  std::function<QString()> DrawKRS;
};
void SetOPPListSource(TOPPListSource Source);
QString OPPNameByKRS(const QString& KRS);
QString OPPDrawKRS();
// The KRS numbers of the list, in its order; empty until installed.
void SetOPPKRSListSource(std::function<QStringList()> Source);
QStringList OPPKRSList();

// KRS numbers whose entries of the OPP list, hidden otherwise, are shown.
// Empty at start; the main window fills it from the portal's "dodajOPP.txt".
QStringList& AddedOPPKRSList();
// Replaces the list with the numbers of a text, one a line; blanks around a
// number and empty lines are dropped.
void LoadAddedOPPKRSList(const QString& Text);
// Whether the KRS is in the list, letter case ignored.
bool IsAddedOPPKRS(const QString& KRS);

// Draws the default OPP unless one is set or drawing is off.
void InitDrawnOPPKRS();

// Registers the two field routines under their names; done once at start
// (repeating it is harmless).
void RegisterOPPFieldFunctions();

}  // namespace app
