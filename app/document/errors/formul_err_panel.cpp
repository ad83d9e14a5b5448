#include "app/document/errors/formul_err_panel.h"

#include <QSet>
#include <algorithm>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/source/source_element.h"

namespace app {

const QString TFormulErrPanel::kErrProcId = QStringLiteral("FormulErrProc");

namespace {

// Hands a message's arguments to the document window's hook: the list box,
// the message's key, the action and the parameters (the field, or the
// document for a form-level message, twice).
void FormulErrProcAdapter(QObject* Sender, const QString& ID, TErrorProcAction Action,
                          const TArrayParams& params) {
  FormulErrProc(QVariant::fromValue(Sender), ID, static_cast<int>(Action), params);
}

void RegisterOnce() {
  static const bool registered = [] {
    RegisterErrorProc(&FormulErrProcAdapter, TFormulErrPanel::kErrProcId);
    return true;
  }();
  (void)registered;
}

TArrayParams RefParams(const void* p) {
  const QVariant ref = QVariant::fromValue(const_cast<void*>(p));
  return {ref, ref};
}

}  // namespace

TFormulErrPanel::TFormulErrPanel(QWidget* parent)
    : TErrPanel(parent), DataLink(std::make_unique<TDataLink>()) {
  RegisterOnce();
  Timer1.setInterval(100);
  Timer1.setSingleShot(false);
  connect(&Timer1, &QTimer::timeout, this, [this] { UpdateTimerTick(); });
  DataLink->SetOnDataChange([this](TDataLink&) { Changed(); });
  DataLink->SetOnFieldChange([this](TDataLink&, TFormulField&) { Changed(); });
  DataLink->SetOnDataDestroy([this](TDataLink&) {
    Data = nullptr;
    Timer1.stop();
  });
}

TFormulErrPanel::~TFormulErrPanel() {
  if (Data) Data->RemoveDataLink(DataLink.get());
}

void TFormulErrPanel::SetFormulData(TFormulData* AData) {
  if (AData == Data) return;
  if (Data) Data->RemoveDataLink(DataLink.get());
  Data = AData;
  if (Data) Data->AddDataLink(DataLink.get());
}

void TFormulErrPanel::Changed() {
  Timer1.stop();
  Timer1.start();
}

void TFormulErrPanel::Wait() {
  if (!Timer1.isActive()) Timer1.start();
}

void TFormulErrPanel::UpdateTimerTick() {
  Timer1.stop();
  UpdateErrors();
}

void TFormulErrPanel::UpdateErrors() {
  TErrListBox& box = *ErrListBox();
  box.setUpdatesEnabled(false);
  QSet<QString> formTexts;
  box.Clear();
  if (Data) {
    std::vector<std::pair<TFormulData*, QString>> docs;
    auto prefixed = [](TFormulData* d) {
      return std::make_pair(d, u'[' + d->GetShortCaption(true) + u']');
    };
    docs.emplace_back(Data, QString());
    for (int m = 0; m < Data->MainDataCount(); ++m) {
      TFormulData* main = Data->MainData(m);
      if (!main) continue;
      docs.push_back(prefixed(main));
      for (int s = 0; s < main->SubDataCount(); ++s)
        if (TFormulData* sub = main->SubData(s); sub && sub != Data) docs.push_back(prefixed(sub));
    }
    for (int s = 0; s < Data->SubDataCount(); ++s)
      if (TFormulData* sub = Data->SubData(s)) docs.push_back(prefixed(sub));
    for (int l = 0; l < Data->LinkedDataCount(); ++l)
      if (TFormulData* linked = Data->LinkedData(l)) docs.push_back(prefixed(linked));

    int W = 0;  // grows over the whole rebuild, so numbers line up across forms
    for (const auto& [doc, P] : docs) {
      const TErrorList& err = doc->Err();
      for (int i = 0; i < err.Count(); ++i) {
        const QString text = err.GetErrorText(i);
        if (formTexts.contains(text)) continue;
        formTexts.insert(text);
        if (err.GetError(i) == fe_none) continue;
        box.AddErr(doc->ID() + u'_' + QString::number(i), P + u' ' + text,
                   ErrorMsgTypeOfError(err.GetError(i)), kErrProcId, RefParams(doc));
      }
      std::vector<TFormulField*> fields;
      const TFormulFieldList& list = doc->FieldList();
      for (int i = 0; i < list.Count(); ++i) {
        TFormulField* f = list.GetFormulField(i);
        if (!f || (f->Error() == fe_none && f->ExtErrors().Count() == 0)) continue;
        const TFormulField* named = f->MainField() ? f->MainField() : f;
        W = std::max(W, static_cast<int>(named->ExtSymbol().size()));
        fields.push_back(f);
      }
      std::stable_sort(fields.begin(), fields.end(), [W](TFormulField* a, TFormulField* b) {
        return a->ExtSymbol().rightJustified(W, u' ').compare(
                   b->ExtSymbol().rightJustified(W, u' '), Qt::CaseInsensitive) < 0;
      });
      for (TFormulField* f : fields) {
        const QString id = doc->ID() + u'/' + f->LongSymbol() + u'/';
        const QString errText = f->ErrorText();
        const QString head = P + QStringLiteral("(Poz.") + f->ExtSymbol() + QStringLiteral(") ");
        if (f->Error() != fe_none)
          box.AddErr(id, head + errText, ErrorMsgTypeOfError(f->Error()), kErrProcId, RefParams(f));
        const TErrorList& ext = f->ExtErrors();
        for (int n = 0; n < ext.Count(); ++n) {
          if (ext.GetErrorText(n) == errText || ext.GetError(n) == fe_none) continue;
          box.AddErr(id + QString::number(n + 1), head + ext.GetErrorText(n),
                     ErrorMsgTypeOfError(ext.GetError(n)), kErrProcId, RefParams(f));
        }
      }
    }
  }
  box.setUpdatesEnabled(true);
  UpdateButtons();
}

}  // namespace app
