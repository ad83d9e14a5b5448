#pragma once
// The messages kept by every field (set on it by others) and by every
// document (its own messages), and the alias table of a form that names the
// attachment slots it offers to annexes.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "app/document/fields/form_types.h"

namespace app {

struct TErrorRec {
  QString errTx;
  TFormulError err = fe_none;
  // Who set the message ("calc" for the calculation); empty for nobody in
  // particular.
  QString SenderID;
};

class TErrorList {
 public:
  TErrorList() = default;
  TErrorList(const TErrorList&) = delete;
  TErrorList& operator=(const TErrorList&) = delete;

  // A message with the same text and code is kept once (its first sender
  // stays); either way LastErrIndex points at it. Returns its position.
  int Add(const QString& AErrTx, TFormulError AErr, const QString& ASenderID = QString());
  // Removes the messages of one sender (letter case ignored), or all of
  // them for an empty sender.
  void Clear(const QString& ASenderID = QString());
  // Removes the message last added or found by Add, so that the calculation
  // can move a message it has just set to another field.
  void DeleteLastErr();

  int Count() const { return static_cast<int>(List.size()); }
  int LastErrIndex() const { return FLastErrIndex; }
  const TErrorRec& Item(int Index) const;
  TFormulError GetError(int Index) const { return Item(Index).err; }
  void SetError(int Index, TFormulError Value);
  QString GetErrorText(int Index) const { return Item(Index).errTx; }
  void SetErrorText(int Index, const QString& Value);
  bool IsErr(TFormulError err) const;
  // The heaviest weight of the messages (emt_Info for none); true when
  // there is a message.
  bool GetMaxErrorWeight(TErrorMsgType& Weight) const;

 private:
  TErrorRec& At(int Index);

  std::vector<std::unique_ptr<TErrorRec>> List;
  int FLastErrIndex = 0;  // 1 + position; 0 for none
};

// Lines "A_" + alias + "=" + form symbol declare a slot that a document of
// that form may fill; "opis_" + alias + "=" + caption name it.
class TAliases {
 public:
  int Add(const QString& S);
  // Copies the lines of `Aliases` (nil is ignored); a sequence already built
  // is kept.
  void Assign(const TAliases* Aliases);
  const QStringList& Lines() const { return List; }

  int Count();
  QString GetAliasSymbol(int index);
  // 1 + position of the alias in line order (letter case ignored); 0 when
  // absent.
  int SeqAlias(const QString& Alias);
  void GetAliases(const QString& ProjectSymbol, QStringList* AliasList) const;
  QString GetCaption(const QString& Alias) const;
  QString GetProjectSymbol(const QString& Alias) const;
  bool IsProjectSymbol(const QString& ProjectSymbol) const;

 private:
  void BuildAliasSeq();
  // The alias and form symbol of an "A_" line; false for other lines.
  static bool AliasLine(const QString& line, QString& alias, QString& symbol);

  QStringList List;
  std::optional<QStringList> AliasSeq;
};

}  // namespace app
