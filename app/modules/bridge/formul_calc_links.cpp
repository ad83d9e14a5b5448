// The link table of a calculation context: fields of different forms of a
// set that carry the same data (identification of the taxpayer and the
// spouse, identifiers) are kept equal, and the linked data travel as
// "link symbol=value" lines into other returns.
#include <QVariant>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/fields/number_text.h"
#include "app/document/fields/text_keys.h"
#include "app/modules/bridge/formul_calc.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "shared/exception.h"

namespace app {
namespace {

QStringList SplitLinkSymbols(const QString& text) {
  QStringList items = text.split(u',');
  items.removeAll(QString());
  return items;
}

// A field's value as the link exchange writes it; empty when it cannot be
// read.
QString LinkValueText(TFormulField& f) {
  try {
    if (f.DataType() == dt_Date) {
      const TDateTime d = f.AsDate();
      return d == 0 ? QString() : QString::number(d, 'g', 15);
    }
    return f.ValueText();
  } catch (const vaxo::Exception&) {
    return QString();
  }
}

}  // namespace

void TCustomFormulCalc::AddLink(const QString& FieldLongSymbol, const QString& LinkSymbol) {
  FFieldLinkList->Add(FieldLongSymbol, LinkSymbol);
}

void TCustomFormulCalc::AddLinks(const QStringList& LongSymbols, const QString& Section) {
  if (!FFormulData) return;
  const auto process = [&](TFormulField* g) {
    if (Section.isEmpty() || g->LinkSymbols().isEmpty()) return;
    QStringList items = SplitLinkSymbols(g->LinkSymbols());
    for (QString& item : items) item = Section + u'@' + item;
    if (!items.isEmpty()) AddLink(g->LongSymbol(), items.join(u','));
  };
  for (const QString& longSymbol : LongSymbols) {
    TFormulField* f = FFormulData->FieldList().FieldByLongSymbol(longSymbol);
    if (!f) continue;
    if (f->LinkSymbols().isEmpty())
      for (int i = 0; i < f->BoolFieldCount(); ++i) process(f->GetBoolField(i));
    process(f);
  }
}

void TCustomFormulCalc::CreateLinks() {
  if (FFieldLinkList->Count() == 0) GenerateQRDLinks();
}

void TCustomFormulCalc::GenerateQRDLinks() {
  if (!FFormulData) return;
  QStringList sections;
  std::vector<QStringList> members;
  TFormulFieldList& fields = FFormulData->FieldList();
  for (int i = 0; i < fields.Count(); ++i) {
    TFormulField* f = fields.GetFormulField(i);
    if (f->LinkSymbols().isEmpty()) continue;
    int s = sections.indexOf(f->LinkSection());
    if (s < 0) {
      sections.append(f->LinkSection());
      members.emplace_back();
      s = static_cast<int>(sections.size()) - 1;
    }
    members[static_cast<size_t>(s)].append(f->LongSymbol());
  }
  for (int s = 0; s < sections.size(); ++s) AddLinks(members[static_cast<size_t>(s)], sections[s]);
}

void TCustomFormulCalc::SynchronizeLinkedField(TFormulField* AField) {
  if (!FFormulData) return;
  TTempFormulList related;
  bool collected = false;
  const auto push = [&](TFormulField* f) {
    const QString link = FFieldLinkList->LinkSymbolByLongSymbol(f->LongSymbol());
    if (link.isEmpty()) return;
    if (!collected) {
      CollectRelatedData(FFormulData, related);
      collected = true;
    }
    const QString value = f->ValueText();
    for (int i = 0; i < related.Count(); ++i) {
      TFormulData* d = related.GetFormulData(i);
      TCustomFormulCalc* c = FormulCalcOfData(d);
      if (!c) continue;
      const QString target = c->FFieldLinkList->LongSymbolByLinkSymbol(link);
      if (target.isEmpty()) continue;
      if (TFormulField* t = d->FieldList().FieldByLongSymbol(target); t && t != f)
        t->SetValue(value);
    }
  };
  if (AField) {
    push(AField);
    return;
  }
  TFormulFieldList& fields = FFormulData->FieldList();
  for (int i = 0; i < fields.Count(); ++i) push(fields.GetFormulField(i));
}

void TCustomFormulCalc::LinkedFieldWrite(TFormulField* Field, const QString& Value) {
  Field->SetValue(Value);
}

void TCustomFormulCalc::CalcLinkedField(TFormulField* Field) {
  if (FNoCalcLinkedField || FFieldLinkList->Count() == 0 || !FFormulData || !Field ||
      OnlyTestErrors() || Field->OnlyTestErrors())
    return;
  const QString link = FFieldLinkList->LinkSymbolByLongSymbol(Field->LongSymbol());
  if (link.isEmpty()) return;
  if (FCalcManager &&
      std::find(FCalcManager->CalcFieldList.begin(), FCalcManager->CalcFieldList.end(), Field) !=
          FCalcManager->CalcFieldList.end())
    return;
  try {
    const QString before = Field->ValueText();
    QString now = before;
    TTempFormulList related;
    CollectRelatedData(FFormulData, related);
    for (int i = 0; i < related.Count(); ++i) {
      TFormulData* d = related.GetFormulData(i);
      TCustomFormulCalc* c = FormulCalcOfData(d);
      if (!c) continue;
      const QString target = c->FFieldLinkList->LongSymbolByLinkSymbol(link);
      if (target.isEmpty()) continue;
      QString symbol, subSymbol;
      SplitLongSymbol(target, symbol, subSymbol);
      const QString text = c->Text(symbol, subSymbol, false);
      if (text != now) {
        now = text;
        if (Field != SenderField) LinkedFieldWrite(Field, now);
      }
    }
    if (now != before && Field != SenderField) {
      LinkedFieldWrite(Field, now);
      if (FCalcManager) FCalcManager->CalcFieldList.push_back(Field);
    }
  } catch (const std::exception&) {
    // A linked value that cannot be read leaves the field as it is.
  }
}

void TCustomFormulCalc::SynchronizeData(const QString& Alias, const QString& Symbol,
                                        const QString& SubSymbol) {
  if (TCustomFormulCalc* c = GetCalcByAlias(Alias))
    if (TFormulField* f = c->GetField(Symbol, SubSymbol)) c->SynchronizeLinkedField(f);
}

void TCustomFormulCalc::SynchronizeData(const QString& Symbol, const QString& SubSymbol) {
  if (TFormulField* f = GetField(Symbol, SubSymbol)) SynchronizeLinkedField(f);
}

void TCustomFormulCalc::LinkSymbolsDataSaveToStrings(QStringList& S, bool WithNull) {
  if (!FFormulData) return;
  for (int i = 0; i < FFieldLinkList->Count(); ++i) {
    TFormulField* f = FFormulData->FieldList().FieldByLongSymbol(FFieldLinkList->GetLongSymbols(i));
    if (!f) continue;
    const QString value = LinkValueText(*f);
    if (!WithNull && value.isEmpty()) continue;
    for (const QString& link : SplitLinkSymbols(FFieldLinkList->GetLinkSymbols(i)))
      S.append(link + u'=' + value);
  }
}

bool TCustomFormulCalc::LinkSymbolsDataLoadFromStrings(const QStringList& S) {
  std::vector<bool> written;
  return LinkSymbolsDataLoadFromStrings(S, written);
}

bool TCustomFormulCalc::LinkSymbolsDataLoadFromStrings(const QStringList& S,
                                                       std::vector<bool>& Written) {
  Written.resize(static_cast<std::size_t>(S.size()), false);
  CreateLinks();
  if (!FFormulData) return false;
  bool changed = false;
  // The first line, in S's order, named by the symbol.
  const auto lineOf = [&S](const QString& name) {
    for (int i = 0; i < S.size(); ++i) {
      const int eq = S[i].indexOf(u'=');
      if (eq >= 0 && SameText(S[i].left(eq), name)) return i;
    }
    return -1;
  };
  for (int e = 0; e < FFieldLinkList->Count(); ++e) {
    TFormulField* f = FFormulData->FieldList().FieldByLongSymbol(FFieldLinkList->GetLongSymbols(e));
    if (!f) continue;
    const QStringList links = SplitLinkSymbols(FFieldLinkList->GetLinkSymbols(e));
    int best = -1;
    for (const QString& link : links) {
      const int i = lineOf(link);
      if (i >= 0 && (best < 0 || i < best)) best = i;
    }
    if (best < 0) {
      for (const QString& link : links) {
        const int i = lineOf(QString(link).replace(u'@', u'_'));
        if (i >= 0 && (best < 0 || i < best)) best = i;
      }
    }
    if (best < 0) continue;
    Written[static_cast<std::size_t>(best)] = true;
    const QString value = S[best].mid(S[best].indexOf(u'=') + 1);
    const QString old = f->ValueText();
    if (f->DataType() == dt_Date) {
      TDateTime d = 0;
      bool ok = ScanDate(value, QStringLiteral("dd-MM-yyyy"), u'-', d);
      if (!ok) {
        const double n = value.toDouble(&ok);
        if (ok) d = n;
      }
      if (ok)
        f->SetAsDate(d);
      else
        f->SetValue(value);
    } else {
      f->SetValue(value);
    }
    if (f->ValueText() != old) changed = true;
  }
  FFormulData->DataLoadToVaxoCalc = true;
  FFormulData->NoShortLockVaxoCalc = true;
  return changed;
}

}  // namespace app
