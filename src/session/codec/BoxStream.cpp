#include "session/codec/BoxStream.h"

const char* boxstream::opcodeName(std::uint8_t opcode)
{
    switch (opcode) {
    case OP_SKIP:
        return "SKIP";
    case OP_SKIP_MUL:
        return "SKIP_MUL";
    case OP_SKIP_MUL_EXT:
        return "SKIP_MUL_EXT";
    case OP_1_COLOR:
        return "1_COLOR";
    case OP_1_COLORS_NOPAL:
        return "1_COLORS_NOPAL";
    case OP_1_COLOR_MUL:
        return "1_COLOR_MUL";
    case OP_1_COLOR_MUL_NOPAL:
        return "1_COLOR_MUL_NOPAL";
    case OP_1_COLOR_MUL_EXT:
        return "1_COLOR_MUL_EXT";
    case OP_1_COLOR_MUL_EXT_NOPAL:
        return "1_COLOR_MUL_EXT_NOPAL";
    case OP_2_COLORS:
        return "2_COLORS";
    case OP_2_COLORS_NOPAL:
        return "2_COLORS_NOPAL";
    case OP_4_COLORS:
        return "4_COLORS";
    case OP_4_COLORS_NOPAL:
        return "4_COLORS_NOPAL";
    case OP_8_COLORS:
        return "8_COLORS";
    case OP_8_COLORS_NOPAL:
        return "8_COLORS_NOPAL";
    case OP_16_COLORS:
        return "16_COLORS";
    case OP_16_COLORS_NOPAL:
        return "16_COLORS_NOPAL";
    case OP_X_COLORS_JPEG:
    case OP_X_COLORS_RAW:
        return "X_COLORS";
    case OP_RESET:
        return "RESET";
    case OP_STREAM_START:
        return "START";
    default:
        return "UNKNOWN";
    }
}
