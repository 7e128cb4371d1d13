/*
 * Sums Arrhenius terms of temperatures in degrees Celsius and turns their mean back into a mean
 * kinetic temperature.
 */
#include "loggers/CMkt.h"

#include <cmath>

namespace {
constexpr double gasConstant = 8.3144;             // J/(mol K)
constexpr double kelvinOffset = 273.1499938964844; // 273.15 in single precision
} // namespace

// The activation energy is in kJ/mol: times 1000 over R gives E/R in kelvin.
CMkt::CMkt(double activationEnergy)
    : activationEnergy(activationEnergy), energyOverR(activationEnergy * 1000 / gasConstant)
{
}

void CMkt::Add(double temperature)
{
    sum += std::exp(-(energyOverR / (temperature + kelvinOffset)));
    count += 1;
}

double CMkt::Result()
{
    // The count goes through float, so it is rounded once it exceeds 2^24.
    const double n = static_cast<double>(static_cast<float>(count));
    result = -(energyOverR / std::log(sum / n)) - kelvinOffset;
    return result;
}
