#include "app/document/lists/error_list.h"

#include <algorithm>
#include <string>

#include "app/document/fields/text_keys.h"
#include "app/document/lists/list_index_error.h"
#include "app/document/source/source_element.h"
#include "app/framework/util/text/text_routines.h"

namespace app {
const TErrorRec& TErrorList::Item(int Index) const {
  if (Index < 0 || Index >= Count()) ThrowListIndexError(Index);
  return *List[static_cast<size_t>(Index)];
}

TErrorRec& TErrorList::At(int Index) {
  if (Index < 0 || Index >= Count()) ThrowListIndexError(Index);
  return *List[static_cast<size_t>(Index)];
}

int TErrorList::Add(const QString& AErrTx, TFormulError AErr, const QString& ASenderID) {
  for (int i = 0; i < Count(); ++i) {
    const TErrorRec& rec = *List[static_cast<size_t>(i)];
    if (rec.err == AErr && rec.errTx == AErrTx) {
      FLastErrIndex = i + 1;
      return i;
    }
  }
  auto rec = std::make_unique<TErrorRec>();
  rec->errTx = AErrTx;
  rec->err = AErr;
  rec->SenderID = ASenderID;
  List.push_back(std::move(rec));
  FLastErrIndex = Count();
  return Count() - 1;
}

void TErrorList::Clear(const QString& ASenderID) {
  if (ASenderID.isEmpty()) {
    List.clear();
  } else {
    std::erase_if(List, [&](const std::unique_ptr<TErrorRec>& rec) {
      return SameText(rec->SenderID, ASenderID);
    });
  }
  FLastErrIndex = 0;
}

void TErrorList::DeleteLastErr() {
  if (FLastErrIndex > 0 && FLastErrIndex <= Count()) List.erase(List.begin() + (FLastErrIndex - 1));
}

void TErrorList::SetError(int Index, TFormulError Value) { At(Index).err = Value; }

void TErrorList::SetErrorText(int Index, const QString& Value) { At(Index).errTx = Value; }

bool TErrorList::IsErr(TFormulError err) const {
  return std::any_of(List.begin(), List.end(),
                     [err](const std::unique_ptr<TErrorRec>& rec) { return rec->err == err; });
}

bool TErrorList::GetMaxErrorWeight(TErrorMsgType& Weight) const {
  Weight = emt_Info;
  for (const auto& rec : List) Weight = std::max(Weight, ErrorMsgTypeOfError(rec->err));
  return !List.empty();
}

// ---------------------------------------------------------------------------

int TAliases::Add(const QString& S) {
  List.append(S);
  return List.size() - 1;
}

void TAliases::Assign(const TAliases* Aliases) {
  if (Aliases) List = Aliases->List;
}

bool TAliases::AliasLine(const QString& line, QString& alias, QString& symbol) {
  if (line.left(2).toUpper() != QLatin1String("A_")) return false;
  alias = GetNamePart(line).mid(2);
  symbol = GetValuePart(line);
  return true;
}

void TAliases::BuildAliasSeq() {
  if (AliasSeq) return;
  AliasSeq.emplace();
  QString alias, symbol;
  for (const QString& line : List)
    if (AliasLine(line, alias, symbol)) AliasSeq->append(alias);
}

int TAliases::Count() {
  BuildAliasSeq();
  return AliasSeq->size();
}

QString TAliases::GetAliasSymbol(int index) {
  BuildAliasSeq();
  if (index < 0 || index >= AliasSeq->size()) ThrowListIndexError(index);
  return AliasSeq->at(index);
}

int TAliases::SeqAlias(const QString& Alias) {
  BuildAliasSeq();
  for (int i = 0; i < AliasSeq->size(); ++i)
    if (SameText(AliasSeq->at(i), Alias)) return i + 1;
  return 0;
}

void TAliases::GetAliases(const QString& ProjectSymbol, QStringList* AliasList) const {
  if (!AliasList) return;
  QString alias, symbol;
  for (const QString& line : List)
    if (AliasLine(line, alias, symbol) && SameText(symbol, ProjectSymbol)) AliasList->append(alias);
}

QString TAliases::GetCaption(const QString& Alias) const {
  const QString name = QStringLiteral("opis_") + Alias;
  for (const QString& line : List) {
    const int eq = line.indexOf(u'=');
    if (eq >= 0 && SameText(line.left(eq), name)) return line.mid(eq + 1);
  }
  return QString();
}

QString TAliases::GetProjectSymbol(const QString& Alias) const {
  QString alias, symbol;
  for (const QString& line : List)
    if (AliasLine(line, alias, symbol) && SameText(alias, Alias)) return symbol;
  return QString();
}

bool TAliases::IsProjectSymbol(const QString& ProjectSymbol) const {
  QString alias, symbol;
  for (const QString& line : List)
    if (AliasLine(line, alias, symbol) && SameText(symbol, ProjectSymbol)) return true;
  return false;
}

}  // namespace app
