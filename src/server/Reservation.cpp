/*
 * Finds a meeting's text by request name; kFields and values share their indexes.
 */
#include "server/Reservation.h"

#include <cstring>

QString Reservation::value(const char* request) const
{
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        if (std::strcmp(kFields[i].request, request) == 0)
            return values[i];
    }
    return {};
}
