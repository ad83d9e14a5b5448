#pragma once
// The print settings of the classic preview, kept as named print profiles
// in the machine-wide part of the settings store: for each profile and
// printer one settings text per form symbol and the printer's device mode,
// shared by the profile's forms or kept per form. The manager also keeps
// the settings as last loaded or saved, so that the preview can tell
// whether the user changed anything.
#include <QString>
#include <QStringList>

namespace app {

class TFrame_FormulPrint;

class TPrintSettingMan {
 public:
  TPrintSettingMan();

  void ReadProfiles();
  int ProfileCount() const { return static_cast<int>(Profiles.size()); }
  QString GetProfileID(int index) const;
  QString GetProfileName(int index) const;

  // The current profile for FormulSymbol into the frame; true when a
  // settings text was stored.
  bool Load();
  // The frame's settings into the current profile, made when needed.
  void Save();
  void Load(const QStringList& strings);
  void Save(QStringList& strings);
  void WriteSettings(QStringList& strings) const;
  void LoadDevMode();
  void SaveDevMode();
  void New(const QString& name);
  void Delete();
  void EraseProfile();
  void AddCorrectName(const QString& name, const QString& layers);
  QString GetCorrectForLayers(const QString& layers) const;
  QString MakeUniqueCaption(const QString& wanted) const;
  static QString PrinterKeyName(const QString& printer_name);
  static QString CurrentDevModeHex();

  QString Caption() const { return FCaption; }
  void SetCaption(const QString& value);
  QString IdProfile() const { return FIdProfile; }
  void SetIdProfile(const QString& value) { FIdProfile = value; }
  QString PrinterName() const { return FPrinterName; }
  void SetPrinterName(const QString& value) { FPrinterName = value; }
  QString FormulSymbol() const { return FFormulSymbol; }
  void SetFormulSymbol(const QString& value) { FFormulSymbol = value; }
  TFrame_FormulPrint* FrameFormulPrint() const { return FFrameFormulPrint; }
  void SetFrameFormulPrint(TFrame_FormulPrint* value) { FFrameFormulPrint = value; }
  QString DevHex() const { return FDevHex; }
  void SetDevHex(const QString& value) { FDevHex = value; }
  bool devModeFormul() const { return FdevModeFormul; }
  void SetdevModeFormul(bool value) { FdevModeFormul = value; }
  bool Modified() const;
  void SetModified(bool value);
  bool ModifiedDevMode() const;
  void SetModifiedDevMode(bool value);

  // The settings store's sections of the current profile and printer.
  QString ProfileSection() const;
  QString PrinterSection() const;

  QStringList Profiles;  // identifier=name
  QString OrgString;
  QString OrgDevHex;
  QString LayersCheck;
  QString CorrectsString;

 private:
  bool HasDocument() const;

  QString FPrinterName;
  QString FIdProfile;
  QString FFormulSymbol;
  TFrame_FormulPrint* FFrameFormulPrint = nullptr;  // observed: the owner
  QString FCaption;
  QString FDevHex;
  bool FdevModeFormul = false;
};

}  // namespace app
