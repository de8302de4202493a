#!/usr/bin/env python3
"""Renders a DXF file with ezdxf's drawing add-on (matplotlib, no display)
and says where ink is, as a person looking at the picture would see it.

    rendre_dxf.py FILE.dxf OUT.png XMIN XMAX YMIN YMAX X,Y [X,Y ...]

The view is set to the given extent (drawing units); for each probe point
one line "encre X Y N": N the pixels within 2 pixels of the point whose
colour differs from the background's.
"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

import ezdxf  # noqa: E402
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402
from ezdxf.addons.drawing.properties import LayoutProperties  # noqa: E402

fichier, png = sys.argv[1], sys.argv[2]
xmin, xmax, ymin, ymax = (float(v) for v in sys.argv[3:7])
sondes = [tuple(float(c) for c in s.split(",")) for s in sys.argv[7:]]

doc = ezdxf.readfile(fichier)
msp = doc.modelspace()
largeur, hauteur = 8.0, 8.0 * (ymax - ymin) / (xmax - xmin)
fig = plt.figure(figsize=(largeur, hauteur), dpi=100)
ax = fig.add_axes([0, 0, 1, 1])
# A white sheet, as the drawing is meant to be seen on paper.
proprietes = LayoutProperties.from_layout(msp)
proprietes.set_colors("#ffffff")
Frontend(RenderContext(doc), MatplotlibBackend(ax)).draw_layout(msp, finalize=False, layout_properties=proprietes)
ax.set_xlim(xmin, xmax)
ax.set_ylim(ymin, ymax)
ax.axis("off")
fig.savefig(png, dpi=100, facecolor="white")
plt.close(fig)

image = plt.imread(png)
h, w = image.shape[0], image.shape[1]
fond = (1.0, 1.0, 1.0)
for x, y in sondes:
    i = int(round((x - xmin) / (xmax - xmin) * (w - 1)))
    j = int(round((ymax - y) / (ymax - ymin) * (h - 1)))
    n = 0
    for jj in range(max(j - 2, 0), min(j + 3, h)):
        for ii in range(max(i - 2, 0), min(i + 3, w)):
            if max(abs(float(a) - float(b)) for a, b in zip(image[jj, ii][:3], fond)) > 0.1:
                n += 1
    print("encre %g %g %d" % (x, y, n))
