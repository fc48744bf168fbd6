#pragma once

// How fluid the GUI thread stays: a 1 ms timer on it records the gaps between
// its ticks; the worst and the 99th percentile gap are the longest stalls a
// user could feel.
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace zorvik::bench {

class GuiGaps final {
public:
    GuiGaps() {
        m_ticker.setTimerType(Qt::PreciseTimer);
        m_ticker.setInterval(1);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_gapsMs.push_back(static_cast<double>(now - m_lastTick) / 1e6);
            m_lastTick = now;
        });
    }

    void start() {
        m_clock.start();
        m_lastTick = 0;
        m_ticker.start();
    }
    void stop() { m_ticker.stop(); }
    // Since start().
    qint64 elapsedNs() const { return m_clock.nsecsElapsed(); }

    std::size_t ticks() const { return m_gapsMs.size(); }
    double worstMs() const {
        return m_gapsMs.empty() ? 0 : *std::max_element(m_gapsMs.begin(), m_gapsMs.end());
    }
    double percentileMs(double fraction) const {
        if (m_gapsMs.empty()) {
            return 0;
        }
        std::vector<double> sorted = m_gapsMs;
        std::sort(sorted.begin(), sorted.end());
        return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
    }

private:
    QElapsedTimer m_clock;
    QTimer m_ticker;
    qint64 m_lastTick = 0;
    std::vector<double> m_gapsMs;
};

}  // namespace zorvik::bench
