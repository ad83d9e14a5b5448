// The sub-field editor of a position, built from the FMX description the
// calculation library carries for it, with the library form answering the
// frame's questions about items.
#include <QStringList>
#include <memory>
#include <string>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/document/fields/formul_field.h"
#include "app/modules/formula/year_and_limit_tags.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/fmx_edit_frame.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"

namespace app {
namespace {

using vaxo::IDataTransferItem;
using vaxo::IPtr;

// Each answer is asked of the library form at the moment of the call, so nothing kept here can go
// stale. The calculation is held by plain reference and must outlive the frame that GetEditFrame
// hands this source to.
class TVaxoCalcFMXSource : public TFMXItemSource {
 public:
  explicit TVaxoCalcFMXSource(TPolaFormulVaxoCalc& Calc) : FCalc(Calc) {}

  TFMXItem FindItemByAnalytic(const QString& Analytic) override {
    TFMXItem result;
    IPtr<IDataTransferItem> item = FCalc.FindItemByAnalytic(Analytic, false);
    if (!item) return result;
    result.Found = true;
    result.Symbol = QString::fromStdString(item->GetSymbol());
    result.NrPola = item->GetnrPola();
    // BitsNr is the number of the group while NrPola stays that of the item itself. An item
    // without the bool interface, or without a group, leaves the bit members of the result at
    // their defaults.
    if (IPtr<vaxo::IDataTransferBool> member = item.As<vaxo::IDataTransferBool>())
      if (IPtr<vaxo::IDataTransferBits> bits = member->Bits()) {
        result.BoolOfBits = true;
        result.BitsNr = bits->GetnrPola();
        result.BoolIndex = member->Index();
      }
    return result;
  }

  // No value means that the library gave no answer (no form, no such item or a failed query),
  // which is different from false.
  std::optional<bool> ItemEnabled(const QString& Symbol, int Bit) override {
    IPtr<vaxo::IDataTransferForm> form = FCalc.MainForm();
    if (!form) return std::nullopt;
    IPtr<IDataTransferItem> item = form->FindItem(Symbol.toStdString());
    // A symbol with no item of its own is tried once more with the bit as suffix: symbol 12 with
    // bit 3 looks for 12_3.
    if (!item && Bit >= 0)
      item = form->FindItem((Symbol + u'_' + QString::number(Bit)).toStdString());
    if (!item) return std::nullopt;
    // The group's index is one lower than Bit, so bit 3 asks for index 2. Where that path leads to
    // no item, the state of the group itself answers.
    if (Bit >= 0)
      if (IPtr<vaxo::IDataTransferBits> bits = item.As<vaxo::IDataTransferBits>())
        if (IPtr<IDataTransferItem> member =
                form->FindItemByAnalytic(bits->GetBitAnalytic(Bit - 1)))
          item = member;
    bool enabled = true;
    if (item->GetEnabled(&enabled) != vaxo::S_OK) return std::nullopt;
    return enabled;
  }

  QStringList MovementOrder() override { return FCalc.LastKolPor(); }

  QString ConvertYearAndLimit(const QString& Text) override {
    const TVaxoUtilsGlobalRec& lib = FCalc.Library();
    const TLimitPodatkowyAsText limit = [&lib](const std::string& id, int year) {
      return lib.LimitPodatkowyAsTextOf(QString::fromStdString(id), year).toStdString();
    };
    // Years are put in first, so the limit step works on text whose year tags are already
    // resolved.
    return QString::fromStdString(
        ConvertLimitPodatkowyInString(ConvertRokPodatkowyInString(Text.toStdString()), limit));
  }

  QString ConvertAnalytics(const QString& Text) override {
    return FCalc.Library().ConvertAnalytics(Text);
  }

 private:
  TPolaFormulVaxoCalc& FCalc;
};

}  // namespace

// A frame of this type passed as Existing is loaded anew and returned; otherwise a new one is
// made. Null means that no editor could be offered, and an Existing frame is not deleted here even
// then.
QWidget* TPolaFormulVaxoCalc::GetEditFrame(TFormulField* Field, QWidget* Window, QWidget* Existing,
                                           TFormulEditManager* EditManager) {
  // The frame writes through the edit manager's editor: without one it
  // could edit nothing.
  if (EditManager == nullptr && qobject_cast<TFrame_FormulFieldFormFMX*>(Existing) == nullptr)
    return nullptr;
  try {
    const QString name = FindFMXResource(Field);
    if (name.isEmpty()) return nullptr;
    if (auto* frame = qobject_cast<TFrame_FormulFieldFormFMX*>(Existing)) {
      if (!frame->LoadControlsFromFMXResource(name, GetResourceModule())) return nullptr;
      return frame;
    }
    TEditedDocument* doc = EditManager != nullptr ? EditManager->FormulData() : nullptr;
    TEditedField* edited =
        doc != nullptr ? doc->FieldBySymbol(Field->Symbol(), Field->SubSymbol()) : nullptr;
    auto frame = std::make_unique<TFrame_FormulFieldFormFMX>(
        Window, EditManager, QRect(), edited, std::make_unique<TVaxoCalcFMXSource>(*this));
    // Hidden before its controls load, so a window already on screen does not show it half filled.
    // Until the load succeeds the unique_ptr owns the frame and removes it on failure.
    frame->hide();
    if (!frame->LoadControlsFromFMXResource(name, GetResourceModule())) return nullptr;
    return frame.release();
  } catch (...) {
    // No editor is better than a half-built one.
    return nullptr;
  }
}

}  // namespace app
