#pragma once
// The facades of the income modules' items and collections: each answer is
// handed out through its interface, each typed add through a failing call.
#include "calc/assistant/holders/holder.h"
#include "calc/assistant/modules/asy_collection_binding.h"
#include "calc/assistant/nodes/node_binding.h"

// One answer of the item class ItemNode() returns.
#define VAXO_ASY_ITEM_ANSWER(Intf, Name)                              \
  vaxo::IPtr<vaxo::Intf> Get##Name() noexcept override {              \
    return ::calc::assistant::IntfOf<vaxo::Intf>(ItemNode().F##Name); \
  }

// Kogo and Polska of an income item.
#define VAXO_ASY_ITEM_KOGO                                         \
  vaxo::TKogoDanePIT GetKogo() noexcept override {                 \
    return ::calc::assistant::THolder::Convert(ItemNode().Kogo()); \
  }                                                                \
  bool GetPolska() noexcept override { return ItemNode().Polska(); }

// AddPolska, AddZagranica and HasData of a collection class Col.
#define VAXO_ASY_COL_ADDS(Col, PolskaIntf, ZagranicaIntf)                                 \
  vaxo::HResult AddPolska(vaxo::TKogoDanePIT Kogo,                                        \
                          vaxo::IPtr<vaxo::PolskaIntf>* Result) noexcept override {       \
    return RunInterfaceCall([&] {                                                         \
      *Result = ::calc::assistant::IntfOf<vaxo::PolskaIntf>(                              \
          static_cast<Col&>(this->Collection())                                           \
              .AddPolska(::calc::assistant::THolder::Convert(Kogo)));                     \
    });                                                                                   \
  }                                                                                       \
  vaxo::HResult AddZagranica(vaxo::TKogoDanePIT Kogo,                                     \
                             vaxo::IPtr<vaxo::ZagranicaIntf>* Result) noexcept override { \
    return RunInterfaceCall([&] {                                                         \
      *Result = ::calc::assistant::IntfOf<vaxo::ZagranicaIntf>(                           \
          static_cast<Col&>(this->Collection())                                           \
              .AddZagranica(::calc::assistant::THolder::Convert(Kogo)));                  \
    });                                                                                   \
  }                                                                                       \
  bool HasData(vaxo::TKogoDanePIT Kogo) noexcept override {                               \
    return this->Read([&] {                                                               \
      return static_cast<Col&>(this->Collection())                                        \
          .HasData(::calc::assistant::THolder::Convert(Kogo));                            \
    });                                                                                   \
  }
