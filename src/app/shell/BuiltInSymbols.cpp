/*
 * Holds a small movie as JSON text and adds it to the class space on request. The background clip
 * wraps one white rectangle of 3072 by 2304 starting at -1024, -768, three stages wide and high,
 * so it covers the 1024 by 768 stage with a full stage to spare on every side. The splash clip
 * stacks a rounded plate, a name and a moving ball. The plate is centred, as 162 + 700 + 162 makes
 * 1024 and 234 + 300 + 234 makes 768. Shapes and text have an id but no class, so they appear only
 * through the clips that place them.
 */
#include "app/shell/BuiltInSymbols.h"

#include "platform/movie/BuiltInLibrary.h"
#include "platform/movie/ClassSpace.h"

namespace app {
namespace {

// A movie text in the app's movie format: only its class-named symbols are used.
constexpr const char* kMovie = R"zmv(
{
 "format": "zmovie",
 "version": 1,
 "width": 1024,
 "height": 768,
 "frameRate": 24,
 "symbols": [
  {
   "id": "bg",
   "kind": "shape",
   "figures": [
    {
     "type": "rect",
     "x": -1024,
     "y": -768,
     "width": 3072,
     "height": 2304,
     "fill": {
      "color": "#FFFFFF"
     }
    }
   ]
  },
  {
   "id": "mc_window_bg",
   "kind": "clip",
   "class": "mc_window_bg",
   "frames": 1,
   "layers": [
    {
     "keyframes": [
      {
       "frame": 1,
       "place": [
        {
         "symbol": "bg",
         "name": "bg_mc"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "id": "plate",
   "kind": "shape",
   "figures": [
    {
     "type": "roundRect",
     "x": 162,
     "y": 234,
     "width": 700,
     "height": 300,
     "ellipseWidth": 60,
     "fill": {
      "color": "#FFFFFF",
      "alpha": 0.9
     }
    }
   ]
  },
  {
   "id": "name",
   "kind": "text",
   "text": "PELLOWAY",
   "font": "DejaVu Sans",
   "size": 96,
   "bold": true,
   "color": "#0066FF",
   "align": "center",
   "bounds": {
    "x": 0,
    "y": 0,
    "width": 600,
    "height": 120
   }
  },
  {
   "id": "ball",
   "kind": "shape",
   "figures": [
    {
     "type": "circle",
     "x": 0,
     "y": 0,
     "radius": 20,
     "fill": {
      "color": "#FF9900"
     }
    }
   ]
  },
  {
   "id": "splash",
   "kind": "clip",
   "class": "PellowaySplash",
   "frames": 48,
   "layers": [
    {
     "name": "plate",
     "keyframes": [
      {
       "frame": 1,
       "place": [
        {
         "symbol": "plate",
         "name": "plate_mc"
        }
       ]
      }
     ]
    },
    {
     "name": "name",
     "keyframes": [
      {
       "frame": 1,
       "place": [
        {
         "symbol": "name",
         "name": "name_txt",
         "x": 212,
         "y": 300,
         "alpha": 0.24166666666666667
        }
       ]
      },
      {
       "frame": 6,
       "place": [
        {
         "symbol": "name",
         "name": "name_txt",
         "x": 212,
         "y": 300,
         "alpha": 0.45
        }
       ]
      },
      {
       "frame": 12,
       "place": [
        {
         "symbol": "name",
         "name": "name_txt",
         "x": 212,
         "y": 300,
         "alpha": 0.7
        }
       ]
      },
      {
       "frame": 18,
       "place": [
        {
         "symbol": "name",
         "name": "name_txt",
         "x": 212,
         "y": 300,
         "alpha": 0.95
        }
       ]
      },
      {
       "frame": 24,
       "place": [
        {
         "symbol": "name",
         "name": "name_txt",
         "x": 212,
         "y": 300,
         "alpha": 1.0
        }
       ]
      }
     ]
    },
    {
     "name": "ball",
     "keyframes": [
      {
       "frame": 1,
       "place": [
        {
         "symbol": "ball",
         "name": "ball_mc",
         "x": 262.0,
         "y": 470
        }
       ]
      },
      {
       "frame": 5,
       "place": [
        {
         "symbol": "ball",
         "name": "ball_mc",
         "x": 304.5531914893617,
         "y": 470
        }
       ]
      },
      {
       "frame": 9,
       "place": [
        {
         "symbol": "ball",
         "name": "ball_mc",
         "x": 347.1063829787234,
         "y": 470
        }
       ]
      },
      {
       "frame": 13,
       "place": [
        {
         "symbol": "ball",
         "name": "ball_mc",
         "x": 389.6595744680851,
         "y": 470
        }
       ]
      },
      {
       "frame": 17,
       "place": [
        {
         "symbol": "ball",
         "name": "ball_mc",
         "x": 432.2127659574468,
         "y": 470
        }
       ]
      },
      {
       "frame": 21,
       "place": [
        {
         "symbol": "ball",
         "name": "ball_mc",
         "x": 474.7659574468085,
         "y": 470
        }
       ]
      },
      {
       "frame": 25,
       "place": [
        {
         "symbol": "ball",
         "name": "ball_mc",
         "x": 517.3191489361702,
         "y": 470
        }
       ]
      },
      {
       "frame": 29,
       "place": [
        {
         "symbol": "ball",
         "name": "ball_mc",
         "x": 559.8723404255319,
         "y": 470
        }
       ]
      },
      {
       "frame": 33,
       "place": [
        {
         "symbol": "ball",
         "name": "ball_mc",
         "x": 602.4255319148936,
         "y": 470
        }
       ]
      },
      {
       "frame": 37,
       "place": [
        {
         "symbol": "ball",
         "name": "ball_mc",
         "x": 644.9787234042553,
         "y": 470
        }
       ]
      },
      {
       "frame": 41,
       "place": [
        {
         "symbol": "ball",
         "name": "ball_mc",
         "x": 687.531914893617,
         "y": 470
        }
       ]
      },
      {
       "frame": 45,
       "place": [
        {
         "symbol": "ball",
         "name": "ball_mc",
         "x": 730.0851063829787,
         "y": 470
        }
       ]
      }
     ]
    }
   ]
  }
 ],
 "root": {
  "frames": 1
 }
}
)zmv";

}  // namespace

// May be called repeatedly: once both classes are known it returns true without touching the movie
// text. The splash's length is written twice, as "frames" in the text and as SPLASH_FRAMES in the
// header, and the two must agree; 48 frames at 24 a second make the 2 seconds.
bool BuiltInSymbols::install() {
    // Both names are asked for, so with just one of them present the whole movie is still added.
    // They must match the "class" values in the text; after a rename on one side only, this test
    // would not see the symbols as installed.
    if (platform::ClassSpace::get().has("PellowaySplash") && platform::ClassSpace::get().has("mc_window_bg"))
        return true;
    // The keyframes in the text are already worked out, so a change of pace means computing them
    // again. The name's alpha is 0.2 + frame / 24, held at 1: frame 6 gives 0.45, and frame 24
    // would give 1.2. The ball's x is 262 + 500 * (frame - 1) / 47, set at every fourth frame:
    // frame 5 gives about 304.55 and frame 45, its last key, about 730.09.
    return platform::BuiltInLibrary::addMovie(kMovie, "built-in library");
}

}  // namespace app
