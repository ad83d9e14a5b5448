#pragma once
// The user's own field-position correction sets: read from and written to
// the program's settings through the print window's data store, kept in the
// process-wide list while the documents of a print are bound, and which set
// each form prints with on one printer profile.
#include <QByteArray>
#include <QString>
#include <memory>

#include "app/layout/corrections/fields_correct.h"
#include "app/layout/print/printer_frame_types.h"

namespace app {

class TApliParams;
class TPagesSetup;
class TPlexo2FormulDesign;
class TPlexo2VCLFormuls;

// Where the print window's texts live; empty when nothing is stored.
class TPrintDataStore {
 public:
  virtual ~TPrintDataStore() = default;
  virtual QByteArray LoadData(const QString& dataID, TDataTransferType dataType) = 0;
  virtual void SaveData(const QString& dataID, TDataTransferType dataType,
                        const QByteArray& data) = 0;
  virtual void DeleteData(const QString& dataID, TDataTransferType dataType) = 0;
};

// The settings store: section "PrinterParams_" + the kind's number, the
// DataID as key.
class TApliParamsPrintDataStore : public TPrintDataStore {
 public:
  explicit TApliParamsPrintDataStore(TApliParams& params) : FParams(params) {}
  QByteArray LoadData(const QString& dataID, TDataTransferType dataType) override;
  void SaveData(const QString& dataID, TDataTransferType dataType, const QByteArray& data) override;
  void DeleteData(const QString& dataID, TDataTransferType dataType) override;
  static QString SectionName(TDataTransferType dataType);

 private:
  TApliParams& FParams;
};

class TUserFieldsCorrects {
 public:
  // The store must outlive the object.
  explicit TUserFieldsCorrects(TPrintDataStore* store) : FStore(store) {}
  ~TUserFieldsCorrects() { ClearLoadedUserFieldsCorrect(); }
  TUserFieldsCorrects(const TUserFieldsCorrects&) = delete;
  TUserFieldsCorrects& operator=(const TUserFieldsCorrects&) = delete;

  // Reads the stored sets of every form definition of the documents into
  // the process-wide list (a set already there under the same ID is
  // reused). Throws "Brak ROOT" for a stored text without its root.
  void LoadUserFieldsCorrect(TPlexo2VCLFormuls* formuls);
  // Sets that nobody else holds leave the process-wide list.
  void ClearLoadedUserFieldsCorrect();
  // Writes every set of the process-wide list of that form symbol and
  // version (an empty text when none is left).
  void SaveUserFieldsCorrect(const QString& symbol, const QString& version);
  // A set saved in the editor joins the lists and is stored.
  void FieldsCorrectSaved(TPlexo2CustomFieldsCorrect* set);
  // A new set of the design with a new unique ID and the title
  // "<short caption> - korekta użytkownika." (numbered while taken).
  TPlexo2FieldsCorrect* NewUserFieldsCorrect(TPlexo2FormulDesign* design,
                                             const QString& shortCaption);
  bool UserFieldsCorrectTitleExists(const QString& title) const;
  // Removes a set from both lists and stores the rest of its form.
  void DeleteUserFieldsCorrect(TPlexo2CustomFieldsCorrect* set);
  const TPlexo2FieldsCorrectList& Loaded() const { return FLoadedUserFieldsCorrectList; }

  // The per-form layout of one printer profile: the sheets of a document
  // with the set chosen for it, stored under profile ID + "#" + form
  // symbol. Loading gives the document's sheets their stored settings;
  // false when nothing was stored for that profile.
  void SaveFormulPrintSetup(const QString& profileID, const TPagesSetup& setup,
                            const QString& formulDataID);
  bool LoadFormulPrintSetup(const QString& profileID, TPagesSetup& setup,
                            const QString& formulDataID);

 private:
  TPrintDataStore* FStore;  // observed
  TPlexo2FieldsCorrectList FLoadedUserFieldsCorrectList;
};

}  // namespace app
