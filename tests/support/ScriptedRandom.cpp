/*
 * Cycles through a fixed list: with 0.2 and 0.7, calls return 0.2, 0.7, 0.2, and so on. setNumbers
 * restarts from the first.
 */
#include "support/ScriptedRandom.h"

float ScriptedRandom::nextUniform()
{
    const float number = m_numbers.at(m_next);
    m_next = (m_next + 1) % m_numbers.size();
    return number;
}

void ScriptedRandom::setNumbers(QList<float> numbers)
{
    m_numbers = std::move(numbers);
    m_next = 0;
}
