#pragma once
// The messages listed by the error panel: one record per message with its
// weight, its key and the procedure that takes the user to its place; the
// list of them; the keys the user has hidden; and the process-wide registry
// of those procedures, which messages name by id so that they can be kept
// as text.
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "app/document/fields/form_types.h"

namespace app {

enum TErrorProcAction { epa_UserClick, epa_Verification };
using TErrorMsgTypes = unsigned;  // bit n = weight n
inline constexpr TErrorMsgTypes ErrorMsgTypeBit(TErrorMsgType t) { return 1u << t; }
inline constexpr TErrorMsgTypes kAllErrorMsgTypes = 0xF;
using TArrayParams = QVariantList;
using TErrorProc = void (*)(QObject* Sender, const QString& ID, TErrorProcAction Action,
                            const TArrayParams& params);

// Same length, and pairwise the same type and value (pointers by address,
// everything else by its text).
bool SameParams(const TArrayParams& a, const TArrayParams& b);

class TErrorProcList {
 public:
  static TErrorProcList& Instance();
  TErrorProc GetErrorProc(const QString& ErrorProcId) const;
  QString GetErrorProcId(TErrorProc ErrorProc) const;
  void Add(TErrorProc Proc, const QString& Id) { Items.push_back({Id, Proc}); }

 private:
  struct Entry {
    QString Id;
    TErrorProc Proc;
  };
  std::vector<Entry> Items;
};

void RegisterErrorProc(TErrorProc Proc, const QString& Id);

class TErrRec {
 public:
  TErrRec() = default;
  // Throws when ErrorProc is given but not registered.
  TErrRec(const QString& ID, const QString& Text, TErrorMsgType ErrMsgType, TErrorProc ErrorProc,
          const TArrayParams& Params);
  TErrRec(const QString& ID, const QString& Text, TErrorMsgType ErrMsgType,
          const QString& ErrorProcId, const TArrayParams& Params);

  const QString& ID() const { return FID; }
  void SetID(const QString& v) { FID = v.toUpper(); }
  const QString& Text() const { return FText; }
  void SetText(const QString& v) { FText = v; }
  TErrorMsgType ErrMsgType() const { return FErrMsgType; }
  void SetErrMsgType(TErrorMsgType v) { FErrMsgType = v; }
  TErrorProc ErrorProc() const;
  void SetErrorProc(TErrorProc v);
  const QString& ErrorProcId() const { return FErrorProcId; }
  void SetErrorProcId(const QString& v) { FErrorProcId = v; }
  int ParamCount() const { return static_cast<int>(FParams.size()); }
  const TArrayParams& Params() const { return FParams; }
  void SetParams(const TArrayParams& v) { FParams = v; }
  QVariant GetParam(int Index) const { return FParams.value(Index); }
  bool Visible() const { return FVisible; }
  void SetVisible(bool v) { FVisible = v; }
  unsigned VerifyTime() const { return FVerifyTime; }
  void SetVerifyTime(unsigned v) { FVerifyTime = v; }
  unsigned VerifyCount = 0;

  QString CommaText() const;
  void SetCommaText(const QString& v);

 private:
  QString FText;
  TErrorMsgType FErrMsgType = emt_Info;
  TArrayParams FParams;
  QString FErrorProcId;
  bool FVisible = true;
  QString FID;
  unsigned FVerifyTime = 0;
};

// Messages in order of addition; a message's key is unique in the list.
class TErrList {
 public:
  // Updates a record of the same key in place; -1 unless a record was
  // appended.
  int Add(const QString& ID, const QString& Text, TErrorMsgType ErrMsgType, TErrorProc ErrorProc,
          const TArrayParams& Params);
  int Add(const QString& ID, const QString& Text, TErrorMsgType ErrMsgType,
          const QString& ErrorProcID, const TArrayParams& Params);
  // Takes the record; one that is not added is freed.
  int Add(std::unique_ptr<TErrRec> AErrRec);

  int Count() const { return static_cast<int>(Items.size()); }
  int IndexOfID(const QString& ID) const;
  void RemoveErr(const QString& ID);
  void SetVisible(const QString& ID, bool AVisible);
  TErrRec* GetErrRec(int index) const;
  void SetErrRec(int index, std::unique_ptr<TErrRec> Value);
  void Clear() { Items.clear(); }
  int ErrorCount(TErrorMsgTypes ErrTypes, bool onlyVisible) const;
  // Appends copies (visible, without verification delay); not cleared first.
  void Assign(const TErrList& Source);
  QString CommaText() const;
  void SetCommaText(const QString& v);

 private:
  std::vector<std::unique_ptr<TErrRec>> Items;
};

// Keys the user hid, letter case ignored.
class TErrorIdList {
 public:
  void Add(const QString& AId);
  void Remove(const QString& AId);
  bool IsId(const QString& AId) const;

 private:
  QStringList Ids;  // upper-cased
};

}  // namespace app
