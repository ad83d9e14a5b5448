#pragma once
// What the document file needs of the document window: the window's forms,
// tabs, stored values and events, its form projects and the calculation of
// loaded forms. The window owns one and hands it to its document file.
#include "app/windows/document/document_file.h"

namespace app {

class TFrame_FormulWindow;

class TFormulWindowFileHost : public TDocumentFileHost {
 public:
  explicit TFormulWindowFileHost(TFrame_FormulWindow& window) : W(window) {}

  std::vector<TFormulData*> AllForms() override;
  std::vector<TFormulData*> TabForms() override;
  int TabCount() override;
  QString DataFileName() override;
  void SetDataFileName(const QString& name) override;
  bool Modified() override;
  // Also clears the changed mark of every form: a set that is saved, or
  // whose changes the user let go, is unchanged as a whole.
  void SetModified(bool modified) override;
  bool NoSave() override;
  bool ReadOnly() override;
  bool StopEdit() override;
  QWidget* DialogOwner() override;

  void OnSaveForm(bool& Handled, bool& Save) override;
  bool OnGetExtraDataBlock(int Index, QByteArray& Stream, QString& BlockName) override;
  void OnSetExtraDataBlock(int Index, const QByteArray& Stream, const QString& BlockName) override;
  void OnAfterSave() override;
  int OnBeforeSaveData(bool SaveAs) override;
  void OnBeforeLoadData(bool& Add) override;
  int OnDedication(const QString& FileName, QString& DedicationId, QString& DedicationName,
                   const QStringList& DataStrings) override;
  QString DefaultDocumentName() override;
  QString MakeFileName() override;
  void AddHistory(const QString& fileName) override;
  QString DocumentsFolder() override;
  void SetLastDocumentsFolder(const QString& folder) override;
  void MenuUpdate() override;
  void DoChangeFormuls() override;

  TFormulData* CreateNewFormul(bool UserInterface) override;
  void RemoveFormul(TFormulData* form) override;
  void RemoveFormuls() override;
  bool LoadFormProject(TFormulData& form, const QString& ProjectSymbol,
                       const QString& ProjectFileName, bool UserInterface) override;
  bool LoadProjectFile(const QString& FileName, bool Add, bool UserInterface) override;
  void BeforeFormDataLoad(TFormulData& form) override;
  void AfterFormDataLoad(TFormulData& form, bool NewProject) override;
  void FormulKitMerge() override;
  void CreateCalcFormuls() override;
  void CalculateLoaded(const std::vector<TFormulData*>& forms, bool AFormatMode) override;
  void SelectTab(int index) override;
  void AfterLoadRefresh(bool UserInterface) override;
  void AfterLoadData() override;

 private:
  TFrame_FormulWindow& W;
};

}  // namespace app
