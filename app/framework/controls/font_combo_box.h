#pragma once
// The choice of a font by name (the document font of the document options),
// offering scalable fonts only.
#include <QFontComboBox>
#include <QString>

namespace app {

class TFontComboBox : public QFontComboBox {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE SetText)
 public:
  explicit TFontComboBox(QWidget* parent = nullptr);

  // The selected font's name; the typed text when nothing is selected.
  QString Text() const;
  // Selects the font of that name (ignoring case); nothing is selected when
  // there is none.
  void SetText(const QString& value);
};

}  // namespace app
