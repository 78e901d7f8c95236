// The stop rule both start-up programs share: end the process right after the first frame of
// the window. The first Paint event of the top-level widget comes from the repaint that fills
// the backing store; a zero timer posted from it runs once that repaint, flush included, has
// returned to the event loop.
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

class ErstesBild : public QObject {
  public:
    // uhr runs since the top of main(). Prints the microseconds from main() to the first frame
    // and the process's CPU time until then.
    explicit ErstesBild(const QElapsedTimer& uhr) : uhr_(uhr) {}

  protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !gesehen_) {
            gesehen_ = true;
            QTimer::singleShot(0, [this] {
                // CPU time as well: on a busy machine it varies far less than the wall clock.
                rusage verbrauch{};
                getrusage(RUSAGE_SELF, &verbrauch);
                const long long cpu =
                    (verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) * 1000000LL +
                    verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec;
                // Whole microseconds: the locale's decimal comma must not reach the script.
                std::printf("%lld %lld\n", uhr_.nsecsElapsed() / 1000, cpu);
                std::fflush(stdout);
                // Tearing the window down is not part of the start: leave at once.
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(objekt, ereignis);
    }

  private:
    const QElapsedTimer& uhr_;
    bool gesehen_ = false;
};
