#pragma once

#include <QSpinBox>

#include <functional>

// A spinner whose value counts only when stepped (its arrows, the arrow and
// page keys, the wheel): text typed into its field is not applied on its own.
class ArrowSpinBox final : public QSpinBox {
public:
    explicit ArrowSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {}

    // Raised after a step with the new value.
    std::function<void(int)> OnStep;
    // Raised before a step with the value about to change, so a partner
    // spinner can be brought into line first.
    std::function<void()> OnBeforeStep;

    void stepBy(int steps) override
    {
        if (OnBeforeStep)
            OnBeforeStep();
        QSpinBox::stepBy(steps);
        if (OnStep)
            OnStep(value());
    }
};
