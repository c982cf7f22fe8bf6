/*
 * Feeds callbacks an eased progress from a QVariantAnimation, with a process-wide count of live
 * animations and a duration scale read when each one starts.
 */
#include "platform/ui/core/Animator.h"

#include <QEasingCurve>
#include <QVariantAnimation>

namespace ui {
namespace {
int g_running = 0;
qreal g_scale = 1.0;
} // namespace

void Animator::run(QObject *context, int durationMs, std::function<void(qreal)> step,
                   std::function<void()> done) {
    // Both callbacks run before run() returns here, and nothing is counted.
    if (durationMs <= 0) {
        if (step)
            step(1.0);
        if (done)
            done();
        return;
    }
    auto *animation = new QVariantAnimation(context);
    // At a scale of 0.001, 350 ms rounds to 0 and is raised to 1.
    animation->setDuration(qMax(1, qRound(durationMs * g_scale)));
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    ++g_running;
    // Counted down on destruction, not on finish, so an animation deleted with its context leaves
    // the count too.
    QObject::connect(animation, &QObject::destroyed, [] { --g_running; });
    QObject::connect(animation, &QVariantAnimation::valueChanged, animation,
                     [step](const QVariant &v) {
                         if (step)
                             step(v.toReal());
                     });
    QObject::connect(animation, &QVariantAnimation::finished, animation, [animation, step, done] {
        if (step)
            step(1.0);
        animation->deleteLater();
        if (done)
            done();
    });
    animation->start();
}

int Animator::runningCount() {
    return g_running;
}

void Animator::setDurationScale(qreal scale) {
    g_scale = scale;
}

} // namespace ui
