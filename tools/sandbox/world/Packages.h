#pragma once

#include <QString>

namespace sandbox {

/// A chip package, which the web server lists and the app store prices.
struct Package {
    const char* product;
    double price;
    qint64 chips;
    int vipMonths;
    int vipDays;
    const char* tag;

    [[nodiscard]] QString productId() const { return QString("com.tornvale.velmarpoker.") + product; }
};

// Players with VIP status are shown only the products with "vip" or "don" in their id.
inline constexpr Package packages[] = {
    {"chips1", 0.99, 20'000, 0, 0, ""},
    {"chips2", 4.99, 125'000, 0, 0, "MOST POPULAR"},
    {"chips3", 9.99, 300'000, 0, 2, ""},
    {"chips4", 19.99, 750'000, 1, 0, "BEST VALUE"},
    {"chips5", 49.99, 2'500'000, 1, 7, ""},
    {"chips6", 249.99, 20'000'000, 6, 0, "HIGH ROLLER"},
    {"vipchips1", 3.99, 150'000, 0, 0, "MEMBERS ONLY"},
    {"vipchips2", 14.99, 1'000'000, 1, 0, ""},
    {"thedondeal", 99.99, 10'000'000, 3, 0, "THE DON'S DEAL"},
};

} // namespace sandbox
