/*
 * Turns a model name into the `DeviceInfo` that the `Device` base is built from, and records what
 * the client asks for before signalling it.
 */
#include "sim/standins/SimulatedDevice.h"

namespace sim {
namespace {

struct Model {
    const char* name;
    const char* manufacturer;
    QSize pixels;
    double dpi;
};

constexpr Model MODELS[] = {
    {"ios-phone", "Simulated iOS", {1136, 640}, 326},      {"android-phone", "Simulated Android", {1280, 720}, 320},
    {"small-phone", "Simulated Android", {480, 320}, 160}, {"ios-tablet", "Simulated iOS", {2048, 1536}, 264},
    {"desktop", "Simulated Desktop", {1136, 640}, 326},
};

DeviceInfo infoOf(const QString& name) {
    const auto* model = std::ranges::find_if(MODELS, [&](const Model& each) { return name == each.name; });
    // Thrown while the base's argument is being made, so no device with an unknown name comes to
    // exist.
    if (model == std::end(MODELS)) {
        const QString known = SimulatedDevice::names().join(", ");
        throw std::runtime_error(QString("There is no device \"%1\". Choose from %2.").arg(name, known).toStdString());
    }
    DeviceInfo info = DeviceInfo::ofHost(model->manufacturer, model->pixels, model->dpi);
    // Tests the manufacturer because "small-phone" is an Android too, though its name does not say
    // so.
    if (info.manufacturer.contains("Android"))
        info.hardware = {"Tornvale", "Velmar", "simulator", name, "sim"};
    return info;
}

} // namespace

SimulatedDevice::SimulatedDevice(const QString& name, QStringList launchArguments)
    : Device(infoOf(name), std::move(launchArguments)) {}

QStringList SimulatedDevice::names() {
    QStringList names;
    for (const Model& model : MODELS)
        names << model.name;
    return names;
}

void SimulatedDevice::openInBrowser(const QUrl& url) {
    browsed << url;
    emit browserAsked(url);
}

// Ends nothing itself: a driven run polls `exited`, and a played one quits on `exitAsked`.
void SimulatedDevice::exit() {
    exited = true;
    emit exitAsked();
}

} // namespace sim
