#pragma once
// The controls of the e-filing component's stand-in ("eFormOrvexLib.so"),
// through which a test scripts its answers and reads what it was given. A
// test loads the same file as the library does, so both reach one state.
#include <cstdint>
#include <string>

extern "C" {
// Forgets everything given and every answer.
typedef void (*EFormStandInResetFunc)();
// The result text of the form with that ID ("States=...", "IdRefs=...").
typedef void (*EFormStandInSetAnswerFunc)(const char* ID, const char* Data);
// What the dialogue answers: non-zero when the forms were sent.
typedef void (*EFormStandInSetWizardResultFunc)(std::int32_t Result);
// While the dialogue runs, print the receipt of every answered form with
// this declaration and receipt.
typedef void (*EFormStandInSetReceiptFunc)(const char* XML, const char* UPO);
// Non-zero: the entry point gives no interface, as a broken installation
// of the component does.
typedef void (*EFormStandInSetNoInterfaceFunc)(std::int32_t NoInterface);
// While the dialogue runs, ask the caller for last year's income.
typedef void (*EFormStandInAskIncomeFunc)(std::int32_t Ask);
// What was given: the exchange text, the templates' names (one a line),
// one template's text; the income answered (Asked 0 when not asked, 1 when
// refused, 2 when given).
typedef void (*EFormStandInReceivedFunc)(std::string* Data, std::string* Names);
typedef void (*EFormStandInDefinitionFunc)(const char* Name, std::string* Text);
typedef void (*EFormStandInIncomeFunc)(std::int32_t* Asked, std::int64_t* Kwota);
// How many callbacks are set now (0 after a sending ends).
typedef std::int32_t (*EFormStandInCallbacksFunc)();
}
