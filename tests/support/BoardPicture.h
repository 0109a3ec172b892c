#pragma once
// A level's board alone on a stage of its own bounds, for render tests that
// compare what the board shows with the frame a piece is named to show.
#include <functional>
#include <memory>
#include <vector>

#include "levels/Level.h"
#include "plat/Display.h"
#include "plat/Runtime.h"
#include "support/Canvas.h"
#include "world/KeltoMovieClip.h"

namespace kelto::test {

/// The board of a level moved onto a stage the size of its bounds, drawn whole or in parts.
class BoardPicture {
public:
    explicit BoardPicture(Level& level) : board(*level.spriteBitmap) {
        const plat::Rect bounds = board.getBounds(&board);
        stage = std::make_shared<plat::Stage>(bounds.width, bounds.height);
        stage->color = plat::Runtime::get().display().stage().color;
        board.x = -bounds.x;
        board.y = -bounds.y;
        stage->addChild(level.spriteBitmap);
        width = static_cast<int>(bounds.width + 0.5f);
        height = static_cast<int>(bounds.height + 0.5f);
    }

    /// Shows only the board's children for which keep holds, draws them on a clear canvas (or on
    /// the stage's colour), and shows again what was shown.
    void drawOnly(Canvas& canvas, const std::function<bool(int)>& keep, bool onStageColour = false) {
        std::vector<bool> was;
        for (int i = 0; i < board.numChildren(); ++i) {
            auto& c = *board.getChildAt(i);
            was.push_back(c.visible);
            c.visible = c.visible && keep(i);
        }
        if (onStageColour) canvas.drawOnStageColour(*stage);
        else canvas.drawOnClear(*stage);
        for (int i = 0; i < board.numChildren(); ++i) board.getChildAt(i)->visible = was[static_cast<std::size_t>(i)];
    }

    /// Draws the picture alone where the piece's clip stands into frame, and everything the board
    /// draws after the piece into above; the piece's index among the board's children, or -1 (and
    /// nothing drawn) when its sprite is not on the board.
    int drawNamedFrame(const KeltoMovieClip& piece, const plat::MovieClip& clip, const plat::TexturePtr& picture,
                       Canvas& frame, Canvas& above) {
        const int mine = board.getChildIndex(piece.sprite().get());
        if (mine < 0) return -1;
        auto image = std::make_shared<plat::Image>(picture);
        image->x = piece.sprite()->x + clip.x;
        image->y = piece.sprite()->y + clip.y;
        image->smoothing = false;
        board.addChild(image);
        const int imageIndex = board.numChildren() - 1;
        drawOnly(frame, [&](int i) { return i == imageIndex; });
        board.removeChild(image.get(), false);
        drawOnly(above, [&](int i) { return i > mine; });
        return mine;
    }

    plat::Sprite& board;
    std::shared_ptr<plat::Stage> stage;
    int width = 0, height = 0;
};

}  // namespace kelto::test
