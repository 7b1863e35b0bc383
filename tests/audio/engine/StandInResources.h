#pragma once

#include <QString>

namespace test {

/// Mounts the stand-in voice library (or the one that lacks an export) where the program carries the real one, for
/// as long as the object lives.
class StandInResources {
public:
    enum Variant { Complete, LackingOneExport };

    explicit StandInResources(Variant variant = Complete);
    ~StandInResources();
    StandInResources(const StandInResources&) = delete;
    StandInResources& operator=(const StandInResources&) = delete;

    bool isMounted() const { return m_mounted; }

private:
    QString m_file;
    bool m_mounted = false;
};

} // namespace test
