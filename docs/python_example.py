import matplotlib.pyplot as plt
import numpy as np
import delmesh

x, y = np.random.default_rng(7).uniform(0, 100, (2, 800))
points = np.column_stack([x, y, 10 * np.sin(x / 16) * np.cos(y / 22)])  # x, y and a height
mesh = delmesh.triangulate(points, algorithm="vexa", seed=1)
print(mesh, delmesh.check(points, mesh.simplices)[1], sep="\n")
mesh.write("terrain.ply")
plt.tripcolor(mesh.to_matplotlib(), mesh.heights, shading="gouraud", cmap="terrain")
plt.triplot(mesh.to_matplotlib(), color="black", linewidth=0.3)
plt.gca().set_aspect("equal")
plt.savefig("terrain.png", dpi=100, bbox_inches="tight")
