#pragma once
// Components that windows and frames own: the documents component through
// which layouts and document texts are loaded and read, and two holders of
// one page painter and one layout design. Each is told through a relay
// when the engine object it holds is destroyed elsewhere, and forgets it.
#include <QObject>
#include <QString>
#include <memory>

#include "app/layout/documents/formuls_manager.h"

namespace app {

class TPlexo2PagePainter;

// The footer that printed layouts carry: the last component to set one
// wins for the whole process.
bool IsPlexo2FooterText();
QString Plexo2FooterText();

class TPlexo2VCLFormuls : public QObject {
 public:
  explicit TPlexo2VCLFormuls(QObject* aOwner = nullptr);
  ~TPlexo2VCLFormuls() override;

  void Clear();
  // Shows the wait cursor while loading; errors stay in the manager's list.
  bool LoadFromStrings(const QStringList& aStrings);
  void SaveToStrings(QStringList& aStrings);
  TPlexo2FormulDefinition* FormulDefByID(int aID) const;
  int FormulDefCount() const;
  TPlexo2FormulDefinition* FormulDefinitionBySymbol(const QString& aSymbol,
                                                    const QString& aVersion) const;
  TPlexo2FormulData* FormulDataByID(const QString& aID) const;
  int FormulDataCount() const;
  TPlexo2FormulData* GetFormulData(int index) const;
  TPlexo2FormulDefinition* GetFormulDef(int index) const;

  TPlexo2Formuls* Formuls() const { return FFormuls; }
  // The component follows the new manager's destruction from now on.
  void SetFormuls(TPlexo2Formuls* value);
  void SetFooterText(const QString& value);
  void SetOnGetFormulDefinition(TGetFormulDefinitionEvent handler) {
    FOnGetFormulDefinition = std::move(handler);
  }

 private:
  void Notification(TPlexo2BasicComponent* aComponent, TOperation operation);

  TPlexo2Formuls* FFormuls = nullptr;  // owned when created here or handed over
  bool FOwnsCreated = true;            // FFormuls is the one created with the component
  std::unique_ptr<TPlexo2BasicComponent> FNotificationHandler;
  TGetFormulDefinitionEvent FOnGetFormulDefinition;
  QString FFooterText;
  bool FIsFooterText = false;
};

class TPlexo2VCLPagePainter : public QObject {
 public:
  explicit TPlexo2VCLPagePainter(QObject* aOwner = nullptr);
  ~TPlexo2VCLPagePainter() override;
  TPlexo2PagePainter* PagePainter() const { return FPagePainter; }
  void SetPagePainter(TPlexo2PagePainter* value);

 private:
  TPlexo2PagePainter* FPagePainter = nullptr;  // owned
  std::unique_ptr<TPlexo2BasicComponent> FNotificationHandler;
};

class TPlexo2VCLGraphicsDefinitions : public QObject {
 public:
  explicit TPlexo2VCLGraphicsDefinitions(QObject* aOwner = nullptr);
  ~TPlexo2VCLGraphicsDefinitions() override;
  TPlexo2FormulDesign* GraphicDefs() const { return FGraphicDefs; }
  void SetGraphicDefs(TPlexo2FormulDesign* value);

 private:
  TPlexo2FormulDesign* FGraphicDefs = nullptr;  // owned
  std::unique_ptr<TPlexo2BasicComponent> FNotificationHandler;
};

}  // namespace app
