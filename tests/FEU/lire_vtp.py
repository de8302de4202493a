"""Reads a VTK XML PolyData file (.vtp), or a parallel index of them (.pvtp),
with VTK's own reader and prints what it holds, one item a line: the counts,
each point, each cell's points (every cell as "poly", and again as "cellule"
with its VTK cell type), the normals and every cell data array with its
values."""
import sys

from vtkmodules.vtkIOXML import vtkXMLPolyDataReader, vtkXMLPPolyDataReader

lecteur = vtkXMLPPolyDataReader() if sys.argv[1].endswith(".pvtp") else vtkXMLPolyDataReader()
lecteur.SetFileName(sys.argv[1])
lecteur.Update()
if lecteur.GetErrorCode() != 0:
    sys.exit(1)
d = lecteur.GetOutput()
print("points", d.GetNumberOfPoints())
print("polys", d.GetNumberOfPolys())
print("verts", d.GetNumberOfVerts())
print("lines", d.GetNumberOfLines())
if sys.argv[1].endswith(".pvtp"):
    print("pieces", lecteur.GetNumberOfPieces())
for i in range(d.GetNumberOfPoints()):
    print("point", *("%.9g" % x for x in d.GetPoint(i)))
for c in range(d.GetNumberOfCells()):
    ids = d.GetCell(c).GetPointIds()
    print("poly", *(ids.GetId(k) for k in range(ids.GetNumberOfIds())))
    print("cellule", d.GetCellType(c), *(ids.GetId(k) for k in range(ids.GetNumberOfIds())))
cd = d.GetCellData()
normales = cd.GetNormals()
print("normals", normales.GetName() if normales else "-")
scalaires = cd.GetScalars()
print("scalars", scalaires.GetName() if scalaires else "-")
for k in range(cd.GetNumberOfArrays()):
    a = cd.GetArray(k)
    valeurs = [a.GetComponent(t, j) for t in range(a.GetNumberOfTuples()) for j in range(a.GetNumberOfComponents())]
    print("array", a.GetName(), a.GetNumberOfComponents(), *("%.9g" % v for v in valeurs))
