/*
 * Passes the two names, as they stand at the tap, to LogEventFireBase.
 */
#include "services/ButtonClick.h"

#include "services/LogEventFireBase.h"

void ButtonClick::LogEventButtonClick() { LogEventFireBase::LogEventButton(nameScreen, nameButton); }
