#pragma once
// One-line declarations of the classes of positions and option items that
// add nothing to their base but their own class name, which they answer in
// saved returns, class paths and position placeholders. A position that
// gains a rule of its own replaces its line by a full class with the same
// name and base.
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/tree/node_class.h"

// A printed position (or section) of class Name derived from Base.
#define VAXO_POZYCJA(Name, Base) \
  class Name : public Base {     \
    VAXO_NODE_CLASS(Name, Base)  \
   public:                       \
    using Base::Base;            \
  };

// A named intermediate value of the model, not printed on the form.
#define VAXO_ZMIENNA(Name, Base)                       \
  class Name : public Base {                           \
    VAXO_NODE_CLASS(Name, Base)                        \
   public:                                             \
    using Base::Base;                                  \
    bool ZmiennaFormularza() override { return true; } \
  };

// An option item.
#define VAXO_ELEMENT_WYBORU(Name) VAXO_POZYCJA(Name, TEnumItem)
