/*
 * Lets callers create any form wrapper without seeing its concrete type. Every maker has the same
 * signature and returns the base pointer TDataTransferForm_*, so one function pointer type can
 * hold any of them. The facades and the binding are needed by the source file alone, which keeps
 * those templates out of whatever includes this header. A new wrapper needs a declaration here and
 * a matching definition there.
 */
#pragma once
// Makers of the wrapper objects, one per wrapper class. Each answers a new
// wrapper with no reference yet (see data_transfer_form.h on life), made
// with its parent (which lists it at once), its calculation form and its
// index.
#include <cstdint>

#include "calc/transfer/wrappers/form_wrapper_base.h"

namespace calc {

// The form comes before the index in all these declarations. Swapping the two does not compile
// when a real form pointer is passed, since a pointer does not convert to std::int32_t. A literal
// 0 in the form's place does compile and means a null form.
TDataTransferForm_* NewDataTransferPITD(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPITO(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPITZG(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPITDS(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPITBR(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPITM(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex);
// Not to be confused with NewDataTransferPITTPNew further down, which makes a different class.
// Both return the same base type, so the compiler does not notice when one is called for the
// other.
TDataTransferForm_* NewDataTransferPITTP(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPITMIT(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex);
TDataTransferForm_* NewDataTransferSPRMT(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferSSERA(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferSSEA(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex);
TDataTransferForm_* NewDataTransferORDZU(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
// Each call makes another object, with no search for one made earlier: two calls with the same
// parent and index give two wrappers, both listed by that parent.
TDataTransferForm_* NewDataTransferPITOPBIS(TWrapperParent AParent, TFormularz* AForm,
                                            std::int32_t AIndex);
TDataTransferForm_* NewDataTransferOSDP(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPITWZ(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPIT28A(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPIT28B(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex);
// This maker and the next two make parts of NIP7 as wrappers in their own right. Each takes its
// own parent, form and index, just as NewDataTransferNIP7 does.
TDataTransferForm_* NewDataTransferNIP7IdZagr(TWrapperParent AParent, TFormularz* AForm,
                                              std::int32_t AIndex);
TDataTransferForm_* NewDataTransferNIP7AdrDzial(TWrapperParent AParent, TFormularz* AForm,
                                                std::int32_t AIndex);
TDataTransferForm_* NewDataTransferNIP7RachDzial(TWrapperParent AParent, TFormularz* AForm,
                                                 std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPITR(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex);
// One wrapper stands for the PIT-40A/11A as a whole, just as the 2017 library keeps one map for
// it, TransferPIT40A11A.
TDataTransferForm_* NewDataTransferPIT40A11A(TWrapperParent AParent, TFormularz* AForm,
                                             std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPIT8C(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferUPOA(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPITB(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPITZ(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPIT2K(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferUSPW(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPITTPNew(TWrapperParent AParent, TFormularz* AForm,
                                            std::int32_t AIndex);
// PITOP, PIT11 and NIP7 are bound to IDataTransferPITForm as well as to their own facades, but the
// return type does not show it: the caller gets TDataTransferForm_* here too.
TDataTransferForm_* NewDataTransferPITOP(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPIT11(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferNIP7(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex);
// There is no maker for PIT-36 or PIT-37 by name. In the 2017 library the map called
// TransferPITSkala holds the roots of both, "PIT36.PIT36PIT37." and "PIT37.PIT36PIT37.".
TDataTransferForm_* NewDataTransferPITSkala(TWrapperParent AParent, TFormularz* AForm,
                                            std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPIT36L(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPIT28(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPIT38(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPIT39(TWrapperParent AParent, TFormularz* AForm,
                                         std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPIT16A(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPIT19A(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex);
TDataTransferForm_* NewDataTransferPITCFC(TWrapperParent AParent, TFormularz* AForm,
                                          std::int32_t AIndex);
TDataTransferForm_* NewDataTransferZAP3(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex);
// Kept apart from ZAP3 because last year's returns may carry the earlier edition of the form,
// which has a map of its own, MapaZAP3Old. The caller decides which edition it has before choosing
// the maker.
TDataTransferForm_* NewDataTransferZAP3Old(TWrapperParent AParent, TFormularz* AForm,
                                           std::int32_t AIndex);
TDataTransferForm_* NewDataTransferSSER(TWrapperParent AParent, TFormularz* AForm,
                                        std::int32_t AIndex);

}  // namespace calc
