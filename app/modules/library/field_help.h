#pragma once
// The legal basis and the help text of the fields of a library-bound form.
// Which fields have such texts is found once per form by asking the
// library for every position; the answer for one field is a help object
// that the field editor asks for the texts while its binding lives.
#include <QString>
#include <QStringList>
#include <memory>

#include "app/document/source/source_element.h"

namespace app {

class TPolaFormulVaxoCalc;

// Symbols of the fields that have a text, each with the analytic path the
// library knows the text under.
class TPomocExistsList {
 public:
  // The first path given for a symbol stays.
  void Add(const QString& Symbol, const QString& Analytic);
  // With a sub-symbol, symbol + "_" + sub-symbol is looked up first.
  bool Exists(const QString& Symbol, const QString& SubSymbol) const {
    return !GetAnalyticBySymbol(Symbol, SubSymbol).isEmpty();
  }
  QString GetAnalyticBySymbol(const QString& Symbol, const QString& SubSymbol) const;
  bool Initialized() const { return FInitialized; }
  void SetInitialized(bool v) { FInitialized = v; }

 private:
  QStringList FList;          // symbol=path
  QHash<QString, int> FSort;  // lower-case symbol -> index in FList
  bool FInitialized = false;
};

class TRTabPomocyExImpl : public TRTabPomocyEx {
 public:
  explicit TRTabPomocyExImpl(TPolaFormulVaxoCalc* Binding);
  ~TRTabPomocyExImpl() override;
  TRTabPomocyExImpl(const TRTabPomocyExImpl&) = delete;
  TRTabPomocyExImpl& operator=(const TRTabPomocyExImpl&) = delete;

  QString PodstawaPrawna() override;
  bool PodstawaPrawnaExists() override { return FPodstawaPrawnaExists; }
  bool PomocExExists() override { return FPomocExExists; }
  QString PomocEx() override;

  const QString& Analytic() const { return FAnalytic; }
  // The binding goes first: the object answers empty texts from then on.
  void BindingDestroyed() { FPolaFormulVaxoCalc = nullptr; }

 private:
  friend class TPolaFormulVaxoCalc;
  bool FPodstawaPrawnaExists = false;
  bool FPomocExExists = false;
  TPolaFormulVaxoCalc* FPolaFormulVaxoCalc;
  QString FAnalytic;
};

// The help text of the library made displayable: entities to tags, GUID
// links swapped, position tags to printed numbers, limit and year tags to
// their values for 2018. NumberOf and LimitOf answer the library's texts
// (empty when unknown); NumberOf may be empty when the library lacks it.
QString ConvertPomocEx(QString Text, const std::function<QString(const QString&)>& NumberOf,
                       const std::function<QString(const QString&)>& LimitOf);

}  // namespace app
