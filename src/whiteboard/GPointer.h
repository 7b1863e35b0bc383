#pragma once

#include "whiteboard/GObject.h"

/// A viewer's laser-pointer position. It paints nothing itself: the drawing layer shows the pointer's picture.
///
/// Its record is the type id, x, y and the sender's participant id: 16 bytes. With type id 16 and the other fields
/// 0 the same layout tells the presenter that the viewer released the pointer.
class GPointer : public GObject {
public:
    GPointer();
    ~GPointer() override;

    void draw(QPainter& painter, bool live) override;
    void serialize(ByteArray& bytes) const override;
    /// Reads a pointer record of type 11 or 16.
    bool deserialize(const unsigned char* bytes, int length, bool halve) override;
    /// Maps the position only.
    void correctPresenterScale(int percent) override;

    int senderId() const { return m_senderId; }
    void setSenderId(int id) { m_senderId = id; }

private:
    int m_senderId = 0;
};
