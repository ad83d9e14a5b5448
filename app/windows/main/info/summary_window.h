#pragma once
// The summary window "Podsumowanie rozliczenia", made at start beside the
// welcome window. This edition gives it no contents yet: it is an empty
// window of that caption that no command shows.
#include <QWidget>

namespace app {

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);
};

}  // namespace app
