#!/usr/bin/env python3
"""Reads a DXF file with ezdxf and prints what the driver tests check.

Lines: "audit <errors> <fixes>", "ltype <name>" per line type, "layer <name>"
per layer, then one line per entity: "POLYLINE <layer> <closed> <linetype>
<colour> x y x y ..." followed by "largeurs <start width> <end width>" (the
header's default widths, groups 40 and 41), "LINE <layer> 0 <linetype>
<colour> x1 y1 x2 y2" and "POINT <layer> x y".
"""
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("audit", len(auditor.errors), len(auditor.fixes))
for lt in doc.linetypes:
    print("ltype", lt.dxf.name)
for layer in doc.layers:
    print("layer", layer.dxf.name)
for e in doc.modelspace():
    t = e.dxftype()
    if t == "POLYLINE":
        pts = " ".join("%.6f %.6f" % (v.dxf.location.x, v.dxf.location.y) for v in e.vertices)
        print("POLYLINE", e.dxf.layer, int(e.is_closed), e.dxf.get("linetype", "-"), e.dxf.get("color", 256), pts)
        print("largeurs", e.dxf.get("default_start_width", 0), e.dxf.get("default_end_width", 0))
    elif t == "LINE":
        print("LINE", e.dxf.layer, 0, e.dxf.get("linetype", "-"), e.dxf.get("color", 256),
              "%.6f %.6f %.6f %.6f" % (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y))
    elif t == "POINT":
        print("POINT", e.dxf.layer, "%.6f %.6f" % (e.dxf.location.x, e.dxf.location.y))
    else:
        print(t, e.dxf.layer)
