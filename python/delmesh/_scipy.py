"""scipy.spatial, when it is installed: the result is then one of its
Delaunay objects (so scipy's interpolators and plots take it) and the
errors for points with no triangles are its QhullError, as scipy code
expects them. Without scipy both stand on their own."""

try:
    from scipy.spatial import Delaunay, QhullError
except ImportError:  # scipy is optional: nothing but the interplay needs it
    Delaunay = None
    QhullError = RuntimeError
