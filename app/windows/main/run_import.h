#pragma once
// The main window around an import window: preparing the set, placing the
// imported forms, carrying the identification values between taxpayer and
// spouse, the housing amounts into PIT/D, the notice about research costs
// for PIT/BR, and the final calculation. Every step goes to the import
// report.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/modules/bridge/typ_rozliczenia.h"
#include "app/modules/imports/import_result.h"

class QWidget;

namespace app {

class TForm_PITWindow;
class TFrame_FormulWindow;
class TFormulData;

using TImportDialogFactory = std::function<std::unique_ptr<TImportDialog>(QWidget* owner)>;

// The import windows the program has, by the caption of their menu item
// ("Z Vaxo2017", ...); registered by the layer that builds them.
void RegisterImportDialog(const QString& MenuCaption, TImportDialogFactory Factory);
TImportDialogFactory ImportDialogFactory(const QString& MenuCaption);

// What must hold before an import window is made (the program it reads
// was found); false ends the command with nothing done.
using TImportGuard = std::function<bool(QWidget* owner)>;
void RegisterImportGuard(const QString& MenuCaption, TImportGuard Guard);

// The caption of the import of last year's returns.
inline const char kImportZVaxo2017[] = "Z Vaxo2017";
// The imports of the menu in their order; those registered become items.
QStringList ImportMenuCaptions();
// The main window's import items, before "Ze schowka".
void AddImportMenuItems(TForm_PITWindow& window);

// The import loading of a set: values go into the library forms, those are
// not short-locked, only non-empty values are loaded.
void SetImportLoading(TFrame_FormulWindow& frame, bool on);

// The identification values as the options move them. Kinds 0 count as 1.
QStringList FilterImportLinkData(QStringList Lines, TTypRozliczenia Imported,
                                 TTypRozliczenia Current, bool DaneZony, bool ZamienDane,
                                 bool ZDanychMal);

// The housing amounts for this year's PIT/D: expenses and reliefs of the
// persons the kinds call for, and the report's text; no text when the
// kinds carry nothing.
struct THousingTransfer {
  Currency Wydatki = 0;
  Currency Ulgi = 0;
  QString Text;
};
THousingTransfer HousingTransfer(const TRKwoty& Kwoty, TTypRozliczenia Imported,
                                 TTypRozliczenia Current, bool ZDanychMal);

// The notice about last year's research costs that this year's PIT/BR
// splits into two positions.
QString ResearchNotice(const QString& Form, const QString& Person, Currency Amount, int Position1,
                       int Position2);

// The targets of an import in a set.
struct TImportTargets {
  TFormulData* PITD = nullptr;
  TFormulData* PITD_M = nullptr;
  TFormulData* PITBR = nullptr;
  TFormulData* PITBR_M = nullptr;
  TTypRozliczenia Kind = trNieznany;
};
TImportTargets FindImportTargets(TFrame_FormulWindow& frame);

// The whole import command; false when nothing was imported.
bool RunImport(TForm_PITWindow& window, const TImportDialogFactory& Make,
               const QString& MenuCaption);
// Applies an import window's result; the window that holds the imported
// forms (a new main window when this one held a return).
TForm_PITWindow* ApplyImportedForms(TForm_PITWindow& window, const TImportDialog& dialog,
                                    QStringList* Forms);

}  // namespace app
