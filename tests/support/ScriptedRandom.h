#pragma once

#include "logic/random/RandomSource.h"

#include <QList>

#include <utility>

// Hands out the numbers it was given, in order, then starts again from the first.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<float> numbers = {0.5f}) : m_numbers(std::move(numbers)) {}
    float nextUniform() override;
    void setNumbers(QList<float> numbers);

private:
    QList<float> m_numbers;
    qsizetype m_next = 0;
};
