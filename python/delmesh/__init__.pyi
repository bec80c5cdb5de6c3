# The package's public interface for type checkers.
from os import PathLike
from typing import IO, Any, Literal, Optional, Tuple, Union

import numpy as np
from numpy.typing import ArrayLike, NDArray

__version__: str

Algorithm = Literal["sweep", "vexa"]
PointFormat = Literal["pnt", "dat", "xyz", "txt", "csv", "node"]

class TriangulationError(RuntimeError): ...
class MergedPointsWarning(UserWarning): ...

class Voronoi:
    points: NDArray[np.float64]
    vertices: NDArray[np.float64]
    ridge_points: NDArray[np.int32]
    ridge_vertices: NDArray[np.int32]
    regions: list[list[int]]
    point_region: NDArray[np.intp]
    furthest_site: bool
    ndim: int
    npoints: int
    min_bound: NDArray[np.float64]
    max_bound: NDArray[np.float64]
    @property
    def ridge_dict(self) -> dict[Tuple[int, int], list[int]]: ...

class Triangulation:
    heights: Optional[NDArray[np.float64]]
    algorithm: Algorithm
    simplices: NDArray[np.int32]
    neighbors: NDArray[np.int32]
    coplanar: NDArray[np.int32]
    good: NDArray[np.int32]
    counters: dict[str, int]
    times: dict[str, float]
    merged: int
    tolerance: float
    npoints: int
    nsimplex: int
    ndim: int
    furthest_site: bool
    min_bound: NDArray[np.float64]
    max_bound: NDArray[np.float64]
    @property
    def points(self) -> NDArray[np.float64]: ...
    @property
    def convex_hull(self) -> NDArray[np.int32]: ...
    @property
    def vertices(self) -> NDArray[np.int32]: ...
    @property
    def paraboloid_scale(self) -> float: ...
    @property
    def paraboloid_shift(self) -> float: ...
    @property
    def equations(self) -> NDArray[np.float64]: ...
    @property
    def transform(self) -> NDArray[np.float64]: ...
    @property
    def vertex_to_simplex(self) -> NDArray[np.int32]: ...
    @property
    def vertex_neighbor_vertices(self) -> Tuple[NDArray[np.int32], NDArray[np.int32]]: ...
    def find_simplex(self, xi: ArrayLike, bruteforce: bool = ..., tol: Optional[float] = ...) -> NDArray[np.int32]: ...
    def lift_points(self, x: ArrayLike) -> NDArray[np.float64]: ...
    def plane_distance(self, xi: ArrayLike) -> NDArray[np.float64]: ...
    def close(self) -> None: ...
    def voronoi(self) -> Voronoi: ...
    def to_scipy(self) -> Any: ...
    def write(self, path: Union[str, bytes, PathLike[str]], ascii: bool = ...) -> None: ...
    def to_matplotlib(self) -> Any: ...

def triangulate(points: ArrayLike, algorithm: Algorithm = ..., seed: Optional[int] = ...,
                allow_degenerate: bool = ...) -> Triangulation: ...
def read_points(path: Union[str, bytes, PathLike[str], IO[Any]],
                format: Optional[PointFormat] = ...) -> NDArray[np.float64]: ...
def check(points: ArrayLike, simplices: ArrayLike, tolerance: Optional[float] = ...) -> Tuple[bool, str]: ...
