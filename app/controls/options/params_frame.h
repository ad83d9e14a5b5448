#pragma once
// The base of the options pages: a frame that reads its controls from the
// settings store when it is made and writes them back when its published
// property "OnUse" is read (which answers whether the user changed it).
#include <QFrame>
#include <QString>

namespace app {

class TApliParams;

class TParamsFrame : public QFrame {
  Q_OBJECT
  Q_PROPERTY(bool OnUse READ OnUse)

 public:
  // On an options dialog (an owner that is a TParamsPageHost) the page adds
  // itself as a tab with `caption`. `params`: the store the page edits (the
  // program's by default).
  TParamsFrame(QWidget* owner, const QString& caption, TApliParams* params);

  // Writes the page into the store; true when the user changed it.
  virtual bool OnUse() = 0;

  bool Modify = false;
  const QString& Caption() const { return FCaption; }

 protected:
  TApliParams& Params() const { return *params_; }
  // When the page lies on an options dialog: applies every page there.
  void ApplyOnDialog();

 private:
  TApliParams* params_;
  QString FCaption;
};

}  // namespace app
