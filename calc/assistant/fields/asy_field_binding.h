/*
 * Forwards the host's interface calls to the answer that Node() gives. A call passes through
 * Field() to TAsyField, and the two derived facades narrow that same node to TAsyReal or
 * TAsyBoolean for what those classes add. The methods are noexcept, so setters that report back
 * run through RunInterfaceCall and return its HResult, while getters that may throw end in an
 * empty value or go through Read. The facades keep no state of their own.
 */
#pragma once
// The facades of the answers' interfaces: a module whose answers refine an
// answer class shows them to the host through these.
#include <string>

#include "calc/assistant/fields/asy_field.h"
#include "calc/assistant/nodes/node_binding.h"

namespace calc::assistant {

template <typename I>
class TAsyFieldFacade : public TAsyNodeFacade<I> {
 public:
  vaxo::TEnumFieldType GetFieldType() noexcept override { return Field().FieldType(); }
  vaxo::HResult SetLocked(bool Value) noexcept override {
    return RunInterfaceCall([&] { Field().SetLocked(Value); });
  }
  bool GetLocked() noexcept override { return Field().Locked(); }
  vaxo::TAsyVariant GetAsVariant() noexcept override {
    // GetAsVariant is virtual in the answer and may throw; an exception leaving this noexcept
    // method would end the program, so the host gets an unassigned value instead.
    try {
      return Field().GetAsVariant();
    } catch (...) {
      return {};
    }
  }
  vaxo::HResult SetAsVariant(const vaxo::TAsyVariant& Value) noexcept override {
    return RunInterfaceCall([&] { Field().SetAsVariant(Value); });
  }
  std::string GetInputValue() noexcept override { return Field().InputString(); }
  void SetInputValue(std::string_view Value) noexcept override {
    try {
      Field().SetInputString(std::string(Value));
    } catch (...) {
      // Storing a text fails only when memory runs out; the old one stays.
    }
  }
  bool GetEmpty() noexcept override {
    return this->Read([this] { return Field().Empty(); });
  }
  bool GetIsNull() noexcept override {
    return this->Read([this] { return Field().IsNull(); });
  }
  bool GetEnabled() noexcept override { return Field().Enabled(); }
  bool GetReadOnly() noexcept override { return Field().ReadOnly(); }
  bool GetIsResult() noexcept override { return Field().IsResult(); }
  bool GetSumatorEnabled() noexcept override { return Field().SumatorEnabled(); }
  std::string GetSumator() noexcept override {
    try {
      return Field().SumatorText();
    } catch (...) {
      return {};
    }
  }
  vaxo::HResult SetSumator(std::string_view Value) noexcept override {
    return RunInterfaceCall([&] { Field().SetSumator(std::string(Value)); });
  }
  std::string GetNote() noexcept override { return Field().Note(); }
  void SetNote(std::string_view Value) noexcept override {
    try {
      Field().SetNote(std::string(Value));
    } catch (...) {
      // As SetInputValue.
    }
  }
  vaxo::HResult Clear() noexcept override {
    return RunInterfaceCall([&] { Field().Clear(); });
  }

 protected:
  // Protected and not virtual: an object cannot be deleted from outside through a pointer to its
  // facade.
  ~TAsyFieldFacade() = default;
  // The cast is unchecked, so this template may be joined only with a node class derived from
  // TAsyField.
  TAsyField& Field() noexcept { return static_cast<TAsyField&>(this->Node()); }
};

template <typename I>
class TAsyFloatFacade : public TAsyFieldFacade<I> {
 public:
  std::string OutputFormat() noexcept override { return Real().OutputFormat(); }
  double Digit() noexcept override { return Real().Digit(); }

 protected:
  ~TAsyFloatFacade() = default;
  // Unchecked as well: the answer must be a TAsyReal, which TAsyFloat and TAsyCurrency both are.
  TAsyReal& Real() noexcept { return static_cast<TAsyReal&>(this->Field()); }
};

template <typename I>
class TAsyBooleanFacade : public TAsyFieldFacade<I> {
 public:
  bool GetValue() noexcept override {
    return this->Read([this] { return Boolean().Value(); });
  }
  vaxo::HResult SetValue(bool Value) noexcept override {
    return RunInterfaceCall([&] { Boolean().SetValue(Value); });
  }

 protected:
  ~TAsyBooleanFacade() = default;
  TAsyBoolean& Boolean() noexcept { return static_cast<TAsyBoolean&>(this->Field()); }
};

}  // namespace calc::assistant
