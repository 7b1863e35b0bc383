/*
 * Builds the refusal answer, with the code alone and `plain` set.
 */
#include "server/CommandAnswer.h"

#include "server/XmlFields.h"

CommandAnswer CommandAnswer::refused(int errorCode)
{
    return {XmlFields::answer(errorCode), true};
}
