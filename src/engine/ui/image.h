#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/panel_style.h"

namespace scrimo {

/// A picture, a panel, or a picture framed by a panel. With neither it shows nothing.
class Image final : public Graphic {
public:
    enum class Fit {
        Inside, ///< The whole picture, as large as the rectangle allows.
        Cover   ///< The whole rectangle; what stands over is cut off. In a panel it is always so.
    };
    /// Where the part that `fillAmount` shows begins. The round ones begin at the top.
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    Sprite sprite;
    std::optional<PanelStyle> panel;
    Fit fit = Fit::Inside;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// Set where the layout cannot take every picture at its own size: `UseNaturalSize` then changes nothing.
    bool keepsSize = false;

    /// Zero without a picture.
    Vec2 NaturalSize() const;
    void UseNaturalSize();

    void Paint(Painter& painter) override;

private:
    void PaintWhole(Painter& painter) const;
    void PaintSector(Painter& painter, float fromTurn, float toTurn) const;
};

} // namespace scrimo
